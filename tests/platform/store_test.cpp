#include <gtest/gtest.h>

#include "support/test_platform.hpp"

namespace gelatrix {
namespace {

TEST(Stores, KeepOnlyWhatWasFlushed) {
    const ScratchFolder folder;
    Stores stores(folder.path / "new");
    Store store = stores.open("slot");
    store.set("levels", Store::Numbers{1, std::nullopt, 1});
    store.set("music", false);
    EXPECT_FALSE(std::filesystem::exists(stores.folder));
    store.flush();
    store.set("music", true);

    Stores later(stores.folder);
    EXPECT_EQ(later.open("slot").get<Store::Numbers>("levels"), (Store::Numbers{1, std::nullopt, 1}));
    EXPECT_EQ(later.open("slot").get<bool>("music"), false);
    EXPECT_FALSE(later.open("slot").get<double>("music"));
}

TEST(Stores, SetEachDamagedFileAside) {
    const ScratchFolder folder;
    Stores stores(folder.path);
    for (const char* damage : {"{\"music\": fa", "[]"}) {
        std::ofstream(folder.path / "slot.json") << damage;
        Store store = stores.open("slot");
        EXPECT_FALSE(store.get<bool>("music"));
        store.flush();
    }
    EXPECT_EQ(readFile(folder.path / "slot.json.damaged"), "{\"music\": fa");
    EXPECT_EQ(readFile(folder.path / "slot.json.damaged-2"), "[]");
}

TEST(Stores, WarnOnceOfAFolderThatCannotBeWrittenAndPlayOn) {
    const ScratchFolder folder;
    std::ofstream(folder.path / "file") << "in the way";
    Stores stores(folder.path / "file" / "saves");
    testing::internal::CaptureStderr();
    for (const double level : {1, 2}) {
        Store store = stores.open("slot");
        store.set("level", level);
        store.flush();
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(stores.open("slot").get<double>("level"), 2);
}

}  // namespace
}  // namespace gelatrix
