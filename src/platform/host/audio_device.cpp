#include "platform/host/audio_device.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/audio/mixer.hpp"
#include "platform/display/stage.hpp"
#include "platform/log.hpp"

namespace gelatrix {

AudioDevice::AudioDevice(Mixer& mixer) : mixer(mixer) {
    const SDL_AudioSpec format{
        .freq = SAMPLE_RATE,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = 1024,
        .callback =
            [](void* source, Uint8* bytes, int size) {
                static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = &mixer,
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device) warn(fmt::format("playing without sound: {}", SDL_GetError()));
}

AudioDevice::~AudioDevice() {
    if (device) SDL_CloseAudioDevice(device);
}

void AudioDevice::update(bool gameRunning) {
    if (!device) {
        if (gameRunning) mixer.skip(1.0 / FRAME_RATE);
    } else if (std::exchange(running, gameRunning) != gameRunning) {
        SDL_PauseAudioDevice(device, gameRunning ? 0 : 1);
    }
}

}  // namespace gelatrix
