/*
 * Adds the playing sounds up into interleaved stereo buffers, or just counts time for them. A mix
 * copies the list of playing channels under the lock, fades out those stopped since the last mix,
 * adds the others and limits the sum. Each channel decodes through its own reader into a scratch
 * buffer, then slides its gain towards the wanted volume.
 */
#include "platform/audio/mixer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/embedded.hpp"

namespace gelatrix {
namespace {

// Leaves quiet samples alone and bends loud ones smoothly towards full scale.
float softLimit(float sample) {
    // A sample of 1.0 is 0.2 over the knee, so it becomes 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float KNEE = 0.8F;
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

// How far a channel's gain may move in one sample: a change of volume or a stop takes 5 ms rather than one sample,
// which would be heard as a click.
constexpr float GAIN_STEP = 200.0F / SAMPLE_RATE;

}  // namespace

long Channel::render(std::span<float> stereo, float gain) {
    scratch.assign(stereo.size(), 0.0F);
    const long count = reader->addTo(scratch, 1);
    // The first samples start straight at the wanted gain; later buffers go on from the last gain
    // used, so it doesn't jump between them.
    float now = heard.value_or(gain);
    for (long i = 0; i < count; ++i) {
        now = std::abs(gain - now) <= GAIN_STEP ? gain : now + std::copysign(GAIN_STEP, gain - now);
        stereo[2 * i] += scratch[2 * i] * now;
        stereo[2 * i + 1] += scratch[2 * i + 1] * now;
    }
    heard = now;
    return count;
}

void Channel::addTo(std::span<float> stereo, double globalVolume) {
    if (!reader) reader.emplace(sound);
    while (!stereo.empty() && playing) {
        const long count = render(stereo, static_cast<float>(volume * globalVolume));
        played += count;
        stereo = stereo.subspan(2 * count);
        if (count > 0) continue;
        // A count of 0 ends a pass: with 2 repeats the first end rewinds and the second stops. A
        // sound that has given no samples stops too, or this loop would never end.
        if (++passes >= repeats || played == 0) stop();
        else reader->rewind();
    }
}

void Channel::fadeOut(std::span<float> stereo) {
    if (!reader || heard.value_or(0) <= 0) return;
    // From a gain of 1 this takes ceil(220.5) = 221 pairs, or as many as the buffer holds.
    const auto pairs = std::min<long>(std::lround(std::ceil(*heard / GAIN_STEP)), std::ssize(stereo) / 2);
    render(stereo.first(2 * pairs), 0);
    // The channel may still be in the next `lastMixed`; a gain of 0 makes a second fade return at
    // once.
    heard = 0;
}

const Sound* Mixer::findSound(std::string_view className) {
    // Adding to a map doesn't move its elements, so pointers given out earlier stay valid.
    if (const auto known = sounds.find(className); known != sounds.end()) return &known->second;
    const auto file = embeddedFile(fmt::format("audio/{}.ogg", className));
    return file ? &sounds.emplace(className, *file).first->second : nullptr;
}

std::shared_ptr<Channel> Mixer::play(const Sound& sound, double volume, int repeats) {
    const std::scoped_lock lock(channelsLock);
    std::erase_if(channels, [](const auto& channel) { return !channel->isPlaying(); });
    if (channels.size() >= MAX_CHANNELS) return nullptr;
    return channels.emplace_back(std::make_shared<Channel>(sound, volume, repeats));
}

std::size_t Mixer::busyChannels() const {
    return playingChannels().size();
}

std::vector<std::shared_ptr<Channel>> Mixer::playingChannels() const {
    // Held only for the copy, so `play` on another thread needn't wait for decoding.
    const std::scoped_lock lock(channelsLock);
    std::vector<std::shared_ptr<Channel>> playing;
    std::ranges::copy_if(channels, std::back_inserter(playing), &Channel::isPlaying);
    return playing;
}

void Mixer::mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    auto playing = playingChannels();
    for (const auto& channel : lastMixed) {
        if (!channel->isPlaying()) channel->fadeOut(stereo);
    }
    for (const auto& channel : playing) channel->addTo(stereo, globalVolume);
    lastMixed = std::move(playing);
    std::ranges::transform(stereo, stereo.begin(), softLimit);
}

void Mixer::skip(double seconds) {
    const std::scoped_lock lock(channelsLock);
    for (const auto& channel : channels) {
        if (!channel->isPlaying()) continue;
        // One second played twice ends at 88200: skipping 1.5 seconds gives 66150, and one more
        // second is cut to 88200 and stops it. A length of 0 stops at once.
        const long end = channel->sound.length() * channel->repeats;
        channel->played = std::min(end, channel->played + std::lround(seconds * SAMPLE_RATE));
        if (channel->played == end) channel->stop();
    }
}

}  // namespace gelatrix
