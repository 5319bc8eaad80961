/*
 * Checks the stores, which keep named values as JSON files in a folder. Values reach the disk only
 * on a flush, so the first test reads them back through a second Stores on the same folder. A file
 * that cannot be read as it should is renamed, not deleted, and its store opens without its
 * values. Where the folder cannot be written, the values last as long as the Stores object.
 */
#include <fmt/core.h>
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
    // This comes after the flush, so the second Stores must still read false.
    store.set("music", true);

    Stores later(stores.folder);
    EXPECT_EQ(later.open("slot").get<Store::Numbers>("levels"), (Store::Numbers{1, std::nullopt, 1}));
    EXPECT_EQ(later.open("slot").get<bool>("music"), false);
    // A value asked for as another type than it has comes back empty; it is not converted.
    EXPECT_FALSE(later.open("slot").get<double>("music"));
}

TEST(Stores, SetEachDamagedFileAside) {
    const ScratchFolder folder;
    Stores stores(folder.path);
    // The first text is JSON cut short; the second is valid JSON, but a list where an object is
    // needed.
    for (const char* damage : {"{\"music\": fa", "[]"}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the store opens.
        std::ofstream(folder.path / "slot.json") << damage;
        Store store = stores.open("slot");
        EXPECT_FALSE(store.get<bool>("music"));
        store.flush();
    }
    EXPECT_EQ(readFile(folder.path / "slot.json.damaged"), "{\"music\": fa");
    // The second copy gets a number, so it does not overwrite the first.
    EXPECT_EQ(readFile(folder.path / "slot.json.damaged-2"), "[]");
}

TEST(Stores, SetAsideAFileWhoseKeysHoldAnotherTypeThanTheirShapeGives) {
    const ScratchFolder folder;
    Stores stores(folder.path);
    // Only the type of the value counts here: levels must be a list of numbers, in which null may
    // stand for a missing one.
    const Stores::Shape shape = {{"levels", Store::Numbers{}}};
    // Whole files stay where they are. A missing key or one that the shape does not name does no
    // harm; a wrong type does, even in a single entry of the list.
    const struct {
        const char* contents;
        bool whole;
    } cases[] = {
        {R"({"levels": "all"})", false},
        {R"({"levels": [1, "all"]})", false},
        {R"({"levels": {"1": 1}})", false},
        {R"({"other": 5})", true},
        {R"({"levels": [1, null, 0], "other": "x"})", true},
    };
    for (const auto& [contents, whole] : cases) {
        SCOPED_TRACE(contents);
        // Without this, the next damaged file would be kept under a numbered name and the checks
        // below would miss it.
        std::filesystem::remove(folder.path / "slot.json.damaged");
        writeFile(folder.path / "slot.json", contents);
        testing::internal::CaptureStderr();
        const Store store = stores.open("slot", shape);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::filesystem::exists(folder.path / "slot.json"), whole);
        if (whole) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_FALSE(store.get<Store::Numbers>("levels"));
            EXPECT_EQ(readFile(folder.path / "slot.json.damaged"), contents);
            EXPECT_EQ(said, fmt::format("gelatrix: {} is damaged; it is kept as slot.json.damaged\n",
                                        (folder.path / "slot.json").string()));
        }
    }
    // The last case was whole, so its file is still in place, and its null reads as an empty
    // entry.
    EXPECT_EQ(stores.open("slot", shape).get<Store::Numbers>("levels"), (Store::Numbers{1, std::nullopt, 0}));

    writeFile(folder.path / "slot.json", R"({"levels": "all"})");
    EXPECT_TRUE(stores.open("slot").get<std::string>("levels")) << "only a store with a shape is held to it";
}

TEST(Stores, WarnOnceOfAFolderThatCannotBeWrittenAndPlayOn) {
    const ScratchFolder folder;
    // A plain file stands where a parent folder is needed, so the folder cannot be created,
    // whatever the user's permissions.
    std::ofstream(folder.path / "file") << "in the way";
    Stores stores(folder.path / "file" / "saves");
    testing::internal::CaptureStderr();
    for (const double level : {1, 2}) {
        Store store = stores.open("slot");
        store.set("level", level);
        store.flush();
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    // Nothing reached the disk, so the 2 from the second round comes from what the Stores object
    // itself remembers.
    EXPECT_EQ(stores.open("slot").get<double>("level"), 2);
}

}  // namespace
}  // namespace gelatrix
