/*
 * Starts the game over a scratch folder and checks what its two JSON files keep: so_gelatrix3.json
 * holds the music and sound switches, so_gelatrix31.json the unlocked levels. Each MenuDriver is
 * one run of the game, so a second driver on the same folder is a restart. The first driver sits
 * in a block of its own, which ends that run before the next one reads the files.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

// Asks level by level, so the list is ascending whatever the order of unlocking, and a number
// above total_levels cannot appear in it.
std::vector<int> unlockedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= BrimoraGame::total_levels; ++level) {
        if (BrimoraGame::getLevelUnlocked(level)) levels.push_back(level);
    }
    return levels;
}

TEST(SavedStores, AFirstStartHasDefaultsAndWritesNothing) {
    ScratchFolder saves;
    MenuDriver game({.saveFolder = saves.path});
    EXPECT_TRUE(BrimoraGame::music() && BrimoraGame::sfx());
    EXPECT_EQ(unlockedLevels(), std::vector{1});
    EXPECT_FALSE(exists(saves.path / "so_gelatrix3.json") || exists(saves.path / "so_gelatrix31.json"));
}

TEST(SavedStores, UnlocksAndBothSwitchesSurviveARestart) {
    ScratchFolder saves;
    {
        MenuDriver game({.saveFolder = saves.path});
        // Out of order on purpose of the check below: the list comes back as 1, 3, 5, with level 1
        // open from the start and 42 absent.
        for (const int level : {5, 42, 3}) BrimoraGame::setLevelUnlocked(level);
        game.openOptions();
        game.click("Music: ");
        game.click("Sound: ");
    }
    MenuDriver game({.saveFolder = saves.path});
    EXPECT_EQ(unlockedLevels(), (std::vector{1, 3, 5}));
    BrimoraGame::sound_manager().playSound("ice_wall");
    BrimoraGame::effects().playSound("wall_hit");
    // Both switches came back off, so neither play call may take a mixer channel.
    EXPECT_EQ(game.platform().mixer.busyChannels(), 0);
    game.openOptions();
    EXPECT_TRUE(game.findVisible("musicoffApiIcon") && game.findVisible("soundoffApiIcon"));

    game.click("Music: ");
    EXPECT_EQ(game.platform().mixer.busyChannels(), 1);
    EXPECT_TRUE(BrimoraGame::music() && !BrimoraGame::sfx());
}

TEST(SavedStores, ASwitchOfTheWrongTypeReadsAsItsDefaultAndTheOtherIsKept) {
    ScratchFolder saves;
    writeFile(saves.path / "so_gelatrix3.json", R"({"musicon": "no", "sfxon": false})");
    MenuDriver game({.saveFolder = saves.path});
    EXPECT_TRUE(BrimoraGame::music());
    // Music read as on, so one toggle turns it off. Sound effects stay off from the file, which
    // shows that the bad value did not discard its neighbour.
    BrimoraGame::sound_manager().toggleMusic();
    EXPECT_FALSE(BrimoraGame::music() || BrimoraGame::sfx());
}

// Whether it is not JSON or holds something other than a list of levels, it is said as the game starts, and no win
// writes over it.
TEST(SavedStores, DamagedProgressIsSetAsideAndNamedAtTheStart) {
    // The first text is valid JSON with a string in place of the list; the second breaks off
    // inside the list.
    for (const char* damage : {R"({"levels_unlocked": "all", "other": true})", "{\"levels_unlocked\": [1, 1"}) {
        SCOPED_TRACE(damage);
        ScratchFolder saves;
        const auto progress = saves.path / "so_gelatrix31.json";
        writeFile(progress, damage);
        // Capturing has to begin before the driver is built, because the message is written while
        // the game starts.
        testing::internal::CaptureStderr();
        MenuDriver game({.saveFolder = saves.path});
        EXPECT_EQ(
            testing::internal::GetCapturedStderr(),
            fmt::format("gelatrix: {} is damaged; it is kept as so_gelatrix31.json.damaged\n", progress.string()));
        EXPECT_EQ(readFile(saves.path / "so_gelatrix31.json.damaged"), damage);

        EXPECT_EQ(unlockedLevels(), std::vector{1});
        BrimoraGame::setLevelUnlocked(2);
        EXPECT_EQ(unlockedLevels(), (std::vector{1, 2}));
        EXPECT_EQ(readFile(saves.path / "so_gelatrix31.json.damaged"), damage);
    }
}

}  // namespace
}  // namespace gelatrix
