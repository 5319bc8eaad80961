#include "platform/host/audio_device.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdarg>
#include <cstdio>

#include "platform/audio/mixer.hpp"
#include "platform/display/stage.hpp"
#include "platform/log.hpp"

namespace gelatrix {
namespace {

// What the sound library of Linux would print on standard error goes to the trace.
void traceSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                       ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    trace(fmt::format("sound library: {}", text));
}

// The sound library of Linux prints each complaint as a raw line of its own on standard error: a machine without a
// sound card gets several ahead of the game's "playing without sound". It is the one that SDL loads, and it keeps the
// handler given here for as long as the program runs.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&traceSoundLibrary);
}

}  // namespace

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
    quietenSoundLibrary();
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
