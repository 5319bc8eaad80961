/*
 * Plays a short tone through the Mixer by calling mix() directly, and measures the samples
 * written. A call of listen() carries on where the one before ended, so the durations in a test
 * add up to a position in the tone. skip() lets the same time pass without producing samples.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "support/test_platform.hpp"

namespace gelatrix {
namespace {

struct Mixing : testing::Test {
    const std::string file = readFile(SOURCE_FOLDER / "tests/platform/tone.ogg");  // 0.1 s at half of full scale
    const Sound tone{file};
    Mixer mixer;

    std::vector<float> listen(double seconds) {
        // Left and right samples alternate, so one second takes 2 * SAMPLE_RATE floats.
        std::vector<float> stereo(2 * std::lround(seconds * SAMPLE_RATE));
        mixer.mix(stereo);
        return stereo;
    }
};

TEST_F(Mixing, RepeatsASoundAndThenFreesItsChannel) {
    const auto channel = mixer.play(tone, 1, 2);
    listen(0.15);
    // Two rounds of 0.1 s end at 0.2. This listens from 0.15 to 0.19 s, inside the second round,
    // and the next call runs past the end.
    EXPECT_NEAR(std::ranges::max(listen(0.04)), 0.5, 0.05);
    listen(0.1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 0.2);
}

TEST_F(Mixing, LimitsLoudSoundsWithoutWrappingAndObeysTheGlobalVolume) {
    // 3.5 times half of full scale is 1.75, which the mixer must hold at 1.
    mixer.play(tone, 3.5, Mixer::FOREVER);
    const auto loud = listen(0.05);
    EXPECT_GT(std::ranges::max(loud), 0.95);
    EXPECT_LE(std::ranges::max(loud), 1);
    // i - 2 is the sample before on the same side. A value that wrapped round would jump by nearly
    // 2.
    for (std::size_t i = 2; i < loud.size(); ++i) ASSERT_LT(std::abs(loud[i] - loud[i - 2]), 0.3);
    mixer.globalVolume = 0;
    // Leaves time for the sound to fade; silence is asked for from the next stretch on.
    listen(0.05);
    EXPECT_EQ(std::ranges::max(listen(0.05)), 0);
}

TEST_F(Mixing, LetsAStoppedSoundDieAwayRatherThanBreakOffWithAClick) {
    const auto channel = mixer.play(tone, 1, Mixer::FOREVER);
    const auto before = listen(0.02);
    channel->stop();
    const auto after = listen(0.02);
    const auto peak = [&](int fromMs, int toMs) {
        const auto part =
            std::span(after).subspan(2 * SAMPLE_RATE * fromMs / 1000, 2 * SAMPLE_RATE * (toMs - fromMs) / 1000);
        return std::ranges::max(part | std::views::transform([](float sample) { return std::abs(sample); }));
    };
    // The last left sample before the stop and the first one after it must nearly meet.
    EXPECT_LT(std::abs(after[0] - before[before.size() - 2]), 0.05);
    EXPECT_GT(peak(0, 1), 0.2);
    EXPECT_EQ(peak(10, 20), 0);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(Mixing, HasALimitedNumberOfChannelsWhichSimulatedTimeFrees) {
    for (std::size_t i = 0; i < Mixer::MAX_CHANNELS; ++i) ASSERT_TRUE(mixer.play(tone));
    mixer.skip(0.09);
    EXPECT_FALSE(mixer.play(tone));
    // 0.09 + 0.02 = 0.11 s, just past the tone's 0.1 s, so the channels are free again.
    mixer.skip(0.02);
    EXPECT_TRUE(mixer.play(tone));
}

}  // namespace
}  // namespace gelatrix
