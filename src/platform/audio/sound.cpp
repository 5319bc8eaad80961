/*
 * Decodes Ogg Vorbis data from memory with libvorbisfile, which reads and seeks through callbacks
 * on the reader's `position`. A file that fails to open or has another sample rate leaves `vorbis`
 * null, and the reader then acts as an empty sound.
 */
#include "platform/audio/sound.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace gelatrix {

long Sound::length() const {
    // Opens a reader once to measure; a result of 0 is remembered too.
    if (!length_) length_ = SoundReader(*this).length();
    return *length_;
}

SoundReader::SoundReader(const Sound& sound) : file(sound.file), vorbis(std::make_unique<OggVorbis_File>()) {
    const ov_callbacks fromMemory{
        [](void* into, std::size_t size, std::size_t count, void* source) {
            auto& self = *static_cast<SoundReader*>(source);
            // Copies less near the end and nothing at the end, which libvorbisfile takes as the
            // end of the file.
            const std::size_t copied = self.file.copy(static_cast<char*>(into), size * count, self.position);
            self.position += copied;
            return copied / size;
        },
        [](void* source, ogg_int64_t offset, int whence) {
            auto& self = *static_cast<SoundReader*>(source);
            const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position : self.file.size();
            // `copy` throws if it starts beyond the end, so the position stops there.
            self.position = std::min(base + offset, self.file.size());
            return 0;
        },
        nullptr,
        [](void* source) { return static_cast<long>(static_cast<SoundReader*>(source)->position); },
    };
    // The library holds `this` for its callbacks, so a reader must stay at its address. After a
    // failed open there is nothing to clear.
    if (ov_open_callbacks(this, vorbis.get(), nullptr, 0, fromMemory) != 0) {
        vorbis.reset();
    } else if (ov_info(vorbis.get(), 0)->rate != SAMPLE_RATE) {
        ov_clear(vorbis.get());
        vorbis.reset();
    }
}

SoundReader::~SoundReader() {
    if (vorbis) ov_clear(vorbis.get());
}

long SoundReader::length() const {
    return vorbis ? ov_pcm_total(vorbis.get(), -1) : 0;
}

long SoundReader::addTo(std::span<float> stereo, float gain) {
    if (!vorbis) return 0;
    float** channels = nullptr;
    // May give fewer pairs than asked for, so callers have to loop.
    const long count = ov_read_float(vorbis.get(), &channels, static_cast<int>(stereo.size() / 2), nullptr);
    // A mono sound feeds its one channel to both sides.
    const int right = ov_info(vorbis.get(), 0)->channels > 1 ? 1 : 0;
    for (long i = 0; i < count; ++i) {
        stereo[2 * i] += channels[0][i] * gain;
        stereo[2 * i + 1] += channels[right][i] * gain;
    }
    // Negative error codes become 0, which callers treat as the end.
    return std::max(count, 0L);
}

void SoundReader::rewind() {
    if (vorbis) ov_pcm_seek(vorbis.get(), 0);
}

}  // namespace gelatrix
