/*
 * Drives two sound layers, SoundManager and SoundManager_new, over one shared mixer. Tests either
 * count busy channels or compare mixed samples with openingOf(), the same sound alone in a fresh
 * mixer; equality shows both that a sound has just begun and how loud it is. Frames pass only when
 * a test emits enterFrame, and sound moves on only through listen() or skip().
 */
#include <gtest/gtest.h>

#include "platform/audio/mixer.hpp"
#include "sound/sound_manager.hpp"
#include "sound/sound_manager_new.hpp"

namespace gelatrix {
namespace {

struct SoundLayers : testing::Test {
    Mixer mixer;
    Signal<> enterFrame;
    SoundManager_new registry{mixer, enterFrame};
    SoundManager manager{mixer, enterFrame, registry, true, true};

    static std::vector<float> listenTo(Mixer& source) {
        // SAMPLE_RATE floats are half a second of stereo, and mixing moves the sounds on by as
        // much.
        std::vector<float> stereo(SAMPLE_RATE);
        source.mix(stereo);
        return stereo;
    }
    std::vector<float> listen() { return listenTo(mixer); }
    // What is heard once a sound that was stopped has died away.
    static std::vector<float> settled(std::vector<float> stereo) {
        // This cuts 20 ms of stereo; the other side of a comparison needs the same cut.
        stereo.erase(stereo.begin(), stereo.begin() + 2 * SAMPLE_RATE / 50);
        return stereo;
    }

    // What one play of a sound begins with.
    static std::vector<float> openingOf(std::string_view soundClass, double volume) {
        Mixer alone;
        alone.play(*alone.findSound(soundClass), volume);
        return listenTo(alone);
    }
};

TEST_F(SoundLayers, MusicRestartsOnlyForAnotherTrackAndOnlyMenuAndGameLoop) {
    manager.playMusic(SoundManager::MENU);
    EXPECT_TRUE(listen() == openingOf("MenuMusic", 1.2));
    manager.playMusic(SoundManager::MENU);
    EXPECT_FALSE(listen() == openingOf("MenuMusic", 1.2));
    mixer.skip(600);
    EXPECT_EQ(mixer.busyChannels(), 1);

    manager.playMusic(SoundManager::WIN);
    EXPECT_TRUE(settled(listen()) == settled(openingOf("WinMusic", 0.8)));
    mixer.skip(600);
    EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(SoundLayers, SwitchingMusicOnPlaysTheTrackLastAskedForOrNothing) {
    manager.toggleMusic();
    manager.toggleMusic();
    EXPECT_EQ(mixer.busyChannels(), 0);

    manager.playMusic(SoundManager::MENU);
    manager.toggleMusic();
    // Asked for while music is off, GAME makes no sound but replaces MENU as the track to play
    // later.
    manager.playMusic(SoundManager::GAME);
    EXPECT_EQ(mixer.busyChannels(), 0);
    manager.toggleMusic();
    EXPECT_TRUE(listen() == openingOf("GameMusic", 1.2));
}

TEST_F(SoundLayers, AClipEffectStartsOnceAFrame) {
    for (int block = 0; block < 8; ++block) manager.playSound("ice_wall_destroy");
    manager.playSound("ice_wall");
    // Eight calls in one frame make one play and ice_wall adds the other, so the limit holds for
    // each name by itself.
    EXPECT_EQ(mixer.busyChannels(), 2);
    enterFrame.emit();
    manager.playSound("ice_wall_destroy");
    EXPECT_EQ(mixer.busyChannels(), 3);
}

TEST_F(SoundLayers, TheEffectsSwitchSilencesBothLayersButKeepsTrackOfLoops) {
    manager.toggleSfx();
    manager.playSound("ice_wall");
    registry.playSound("wall_hit");
    registry.loopSound("narwhal_drill");
    EXPECT_EQ(mixer.busyChannels(), 0);
    EXPECT_TRUE(registry.isLooping("narwhal_drill"));
    // No frame passes before the next check: a loop that was started in silence ends as soon as it
    // is told to fade.
    registry.fadeLoopSound("narwhal_drill", -0.1);
    EXPECT_FALSE(registry.isLooping("narwhal_drill"));

    manager.toggleSfx();
    manager.playSound("ice_wall");
    registry.playSound("wall_hit");
    EXPECT_EQ(mixer.busyChannels(), 2);
}

TEST_F(SoundLayers, AnEffectPlaysAtItsBaseVolumeTimesTheFactor) {
    registry.playSound("kid_sad", 0.5);
    // 0.75 is the factor 0.5 times a base volume of 1.5.
    EXPECT_TRUE(listen() == openingOf("kid_sad", 0.75));
}

TEST_F(SoundLayers, ALoopRunsOnceAndFadesFrameByFrame) {
    registry.loopSound("volcano_warning");
    registry.loopSound("volcano_warning");
    registry.fadeLoopSound("volcano_warning", -0.25);
    registry.fadeLoopSound("volcano_warning", -1);
    for (int frame = 0; frame < 3; ++frame) enterFrame.emit();
    // Three frames at -0.25 leave 1 - 0.75 = 0.25; had the second fade counted, the loop would be
    // silent by now.
    EXPECT_TRUE(listen() == openingOf("volcano_warning", 0.25));
    enterFrame.emit();
    EXPECT_EQ(mixer.busyChannels(), 0);
    EXPECT_FALSE(registry.isLooping("volcano_warning"));
}

TEST_F(SoundLayers, StoppingAllSparesEarlierPlaysOfANameAndLetsLoopsStartAgain) {
    registry.playSound("explosion");
    registry.playSound("explosion");
    registry.loopSound("volcano_warning");
    registry.stopAllSounds();
    // The stop reaches the loop and the later explosion, which leaves the first one playing.
    EXPECT_EQ(mixer.busyChannels(), 1);
    registry.loopSound("volcano_warning");
    EXPECT_EQ(mixer.busyChannels(), 2);
}

TEST_F(SoundLayers, OneShotsGiveWayToALoopThatFindsNoChannelAndMusicDoesNot) {
    manager.playMusic(SoundManager::GAME);
    for (std::size_t i = 0; i < Mixer::MAX_CHANNELS; ++i) registry.playSound("explosion");
    registry.loopSound("narwhal_drill");
    // Music holds one channel and the explosions fill the rest. The loop then clears them all and
    // stands beside the music.
    EXPECT_EQ(mixer.busyChannels(), 2);
    mixer.skip(60);
    EXPECT_EQ(mixer.busyChannels(), 2);
}

}  // namespace
}  // namespace gelatrix
