#pragma once

#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound.hpp"

namespace gelatrix {

// One play of a sound.
class Channel {
public:
    Channel(const Sound& sound, double volume, int repeats) : volume(volume), sound(sound), repeats(repeats) {}

    std::atomic<double> volume;

    void stop() { playing = false; }
    bool isPlaying() const { return playing; }
    // Seconds played so far, over all repeats.
    double position() const { return static_cast<double>(played) / SAMPLE_RATE; }

private:
    friend class Mixer;

    void addTo(std::span<float> stereo, double globalVolume);
    // After a stop, lets what was playing die away rather than break off with a click.
    void fadeOut(std::span<float> stereo);
    // Adds the next samples, with a gain that slides from the one last heard towards `gain`.
    long render(std::span<float> stereo, float gain);

    const Sound& sound;
    const int repeats;
    std::atomic<bool> playing = true;
    std::atomic<long> played = 0;
    int passes = 0;
    std::optional<SoundReader> reader;
    std::optional<float> heard;  // the gain of the last sample mixed
    std::vector<float> scratch;
};

// Plays sounds. The audio device calls `mix` from its own thread, where all decoding happens;
// without a device, `skip` lets the time pass instead.
class Mixer {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    std::atomic<double> globalVolume = 1;

    // The embedded sound of that class name, if there is one.
    const Sound* findSound(std::string_view className);

    // Plays a sound `repeats` times over. Gives no channel when all are busy.
    std::shared_ptr<Channel> play(const Sound& sound, double volume = 1, int repeats = 1);
    std::size_t busyChannels() const;

    // Fills `stereo` with the next left and right pairs, each within -1 to 1.
    void mix(std::span<float> stereo);
    void skip(double seconds);

private:
    std::vector<std::shared_ptr<Channel>> playingChannels() const;

    std::map<std::string, Sound, std::less<>> sounds;
    mutable std::mutex channelsLock;
    std::vector<std::shared_ptr<Channel>> channels;
    std::vector<std::shared_ptr<Channel>> lastMixed;  // the device's own, to fade out those since stopped
};

}  // namespace gelatrix
