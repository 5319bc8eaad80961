/*
 * Kills a process at random moments while it saves, 200 times over, and checks that progress saved
 * earlier can still be read. In each round the parent saves a level, then forks a child that saves
 * the next one until it is killed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"

namespace gelatrix {
namespace {

TEST(Saving, NeverLosesEarlierProgressWhenTheGameIsKilled) {
    Driver game;
    Random random(1);
    for (int unlocked = 2; unlocked < 202; ++unlocked) {
        BrimoraGame::setLevelUnlocked(unlocked);
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) {
            close(saving[1]);
            for (;;) BrimoraGame::setLevelUnlocked(unlocked + 1);
        }
        // The parent's copy must be closed too, or the read below would never see the end of the
        // pipe.
        close(saving[1]);
        char nothing = 0;
        ASSERT_EQ(read(saving[0], &nothing, 1), 0);  // returns once the victim has closed its end
        close(saving[0]);
        usleep(random.below(2000));
        kill(victim, SIGKILL);
        // The child must be gone before its files are read.
        waitpid(victim, nullptr, 0);

        const Store progress = BrimoraGame::getSharedObject();
        // The level after these may or may not have been saved, so it is not checked.
        for (int level = 1; level <= unlocked; ++level)
            ASSERT_TRUE(BrimoraGame::isUnlockedIn(progress, level)) << level;
    }

    // What the killed saves left half-written is cleared when the game next starts.
    const Stores reopened(BrimoraGame::platform().stores.folder);
    for (const auto& entry : std::filesystem::directory_iterator(reopened.folder))
        EXPECT_NE(entry.path().extension().string(), ".tmp") << entry.path().filename();
}

}  // namespace
}  // namespace gelatrix
