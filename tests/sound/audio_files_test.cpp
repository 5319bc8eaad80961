/*
 * Checks the audio files at the volumes the game gives them. volumesByClass() builds the table of
 * volumes, AudioFiles plays sounds through a real mixer at those volumes, and the tests measure
 * the mixed samples for loudness and for the joins of loops. Two further tests look at the length
 * of voices and at the files on disk, where the same table tells which ones are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "folders.hpp"
#include "platform/audio/mixer.hpp"
#include "sound/sound_names.hpp"

namespace gelatrix {
namespace {

constexpr float KNEE = 0.8F;  // The mixer bends whatever is louder.
constexpr double VOICE_FACTOR = 1.5;

bool isVoice(std::string_view name) {
    return name.ends_with("_voice");
}

// The highest factor with which the game plays a registered effect.
double factorOf(std::string_view name) {
    static const std::map<std::string_view, double> FACTORS = {
        {"alien3", 2.5},          {"alien_morph_in", 0.7}, {"alien_morph_out", 0.7},
        {"boar_sneeze", 1.2},     {"bucket_shoot", 0.8},   {"bullet1", 1.6},
        {"bullet2", 1.6},         {"cannon_shoot", 0.9},   {"carrot_in", 0.9},
        {"carrot_out", 0.9},      {"chilli_melt", 1.4},    {"cherry_transport_new", 0.6},
        {"egg_break", 0.7},       {"explosion", 1.2},      {"falling_sound", 0.7},
        {"fly_eat", 0.7},         {"kid_sad", 3.5},        {"narwhal_drill", 0.7},
        {"narwhal_hit", 1.2},     {"snowball_hit", 0.5},   {"sheriff_spin_attack", 1.5},
        {"snowmachine_hit", 0.5}, {"sponge_absorbe", 0.8}, {"snowmachine_warning", 0.9},
        {"sponge_shoot", 0.8},    {"stomp_to_sleep", 1.2}, {"volcano_hit", 0.6},
        {"volcano_warning", 0.5}, {"wake_up", 1.2},        {"wall_hit", 0.8},
        {"worm_dig", 1.2},        {"worm_jump_out", 1.3},
    };
    if (isVoice(name)) return VOICE_FACTOR;
    return FACTORS.contains(name) ? FACTORS.at(name) : 1;
}

// Later entries replace earlier ones, so a clip that is also a registered effect gets the effect's
// volume. With a base volume of 1.5, kid_sad comes to 1.5 * 3.5 = 5.25.
std::map<std::string_view, double> volumesByClass() {
    std::map<std::string_view, double> volumes;
    for (const auto name : CLIP_SOUNDS) volumes[name] = 1;
    for (const auto& effect : REGISTERED_EFFECTS)
        volumes[effect.soundClass] = effect.baseVolume * factorOf(effect.name);
    for (const auto& track : MUSIC_TRACKS) volumes[track.soundClass] = track.volume;
    return volumes;
}

float peakOf(std::span<const float> samples) {
    // max returns the element, not its projection: {0.2, -0.7} gives -0.7, which needs the outer
    // abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double rmsOf(std::span<const float> samples) {
    // The start value 0.0 sets the type of the sum, so it adds up in double although the samples
    // are float.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / std::ssize(samples));
}

// The largest difference between a sample and the next on the same side.
float largestStep(std::span<const float> stereo) {
    float largest = 0;
    // Left and right alternate, so the previous sample of the same side lies two places back.
    for (std::size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

struct AudioFiles : testing::Test {
    const std::map<std::string_view, double> volumes = volumesByClass();
    Mixer mixer;

    const Sound& sound(std::string_view soundClass) {
        // A length of 0 counts as missing; rmsOf() would otherwise divide by zero.
        if (const Sound* found = mixer.findSound(soundClass); found && found->length() > 0) return *found;
        throw std::runtime_error(std::string(soundClass) + " is missing or cannot be decoded");
    }

    // The first `length` samples of a sound that repeats, at its volume in the game.
    std::vector<float> listen(std::string_view soundClass, long length) {
        const auto channel = mixer.play(sound(soundClass), volumes.at(soundClass), Mixer::FOREVER);
        std::vector<float> stereo(2 * length);
        mixer.mix(stereo);
        channel->stop();
        return stereo;
    }
};

TEST_F(AudioFiles, EverySoundIsHeardAndNoneReachesTheLimiter) {
    for (const auto& [soundClass, volume] : volumes) {
        SCOPED_TRACE(soundClass);
        const auto stereo = listen(soundClass, sound(soundClass).length());
        EXPECT_GT(rmsOf(stereo), 0.015);
        // The mixer bends only what is above the knee, so a peak below it is the sound's own.
        EXPECT_LT(peakOf(stereo), KNEE);
    }
}

TEST_F(AudioFiles, LoopsJoinWithoutAJumpOrAGap) {
    std::vector<std::string_view> loops = {"narwhal_drill", "volcano_warning", "snowmachine_warning"};
    for (const auto& track : MUSIC_TRACKS)
        if (track.loops) loops.push_back(track.soundClass);

    constexpr long SIDE = SAMPLE_RATE / 200;
    for (const auto soundClass : loops) {
        SCOPED_TRACE(soundClass);
        // SIDE is 5 ms. Listening that much past the end takes in the start of the repeat, so the
        // last 4 * SIDE floats hold 5 ms of stereo on either side of the join.
        const auto stereo = listen(soundClass, sound(soundClass).length() + SIDE);
        const auto around = std::span(stereo).last(4 * SIDE);
        const auto before = around.first(2 * SIDE);
        const auto after = around.last(2 * SIDE);
        // The step across the join lies in neither half, only in `around`. If the halves step by
        // at most 0.02 and 0.04, the join may step by 0.06.
        EXPECT_LE(largestStep(around), 1.5 * std::max(largestStep(before), largestStep(after)));
        // Silence at the end or the start of a loop would pull the level of one side down to
        // almost nothing.
        EXPECT_GT(std::min(rmsOf(before), rmsOf(after)), rmsOf(stereo) / 30);
    }
}

TEST_F(AudioFiles, VoicesEndBeforePlayerSelectMovesOn) {
    for (const auto& effect : REGISTERED_EFFECTS) {
        if (!isVoice(effect.name)) continue;
        EXPECT_LE(sound(effect.soundClass).length(), 1.2 * SAMPLE_RATE) << effect.name;
    }
}

TEST_F(AudioFiles, AreAllPlayedAndStayUnderSixMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(SOURCE_FOLDER / "audio")) {
        if (file.path().extension() != ".ogg") continue;
        // The stem of a file name has to be a sound class; a file that fails here has no volume in
        // the game.
        EXPECT_TRUE(volumes.contains(file.path().stem().string())) << file.path();
        bytes += file.file_size();
    }
    EXPECT_LT(bytes, 6'000'000U);
}

}  // namespace
}  // namespace gelatrix
