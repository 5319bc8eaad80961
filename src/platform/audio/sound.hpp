#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace gelatrix {

// Every sound has this rate, and one or two channels.
constexpr int SAMPLE_RATE = 44100;

// An Ogg Vorbis file in memory. Nothing of it is decoded until it is heard.
class Sound {
public:
    explicit Sound(std::string_view file) : file(file) {}

    // In samples; 0 if the file cannot be played.
    long length() const;

    const std::string_view file;

private:
    mutable std::optional<long> length_;
};

// Streams a sound as stereo samples.
class SoundReader {
public:
    explicit SoundReader(const Sound& sound);
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;
    ~SoundReader();

    long length() const;

    // Adds the next samples, times `gain`, to the left and right pairs of `stereo`.
    // Returns how many pairs it added to: 0 at the end of the sound.
    long addTo(std::span<float> stereo, float gain);
    void rewind();

private:
    std::string_view file;
    std::size_t position = 0;
    std::unique_ptr<OggVorbis_File> vorbis;
};

}  // namespace gelatrix
