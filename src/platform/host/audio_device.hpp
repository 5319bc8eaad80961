#pragma once

#include <cstdint>

namespace gelatrix {

class Mixer;

// Sends a mixer to the system's sound output. With no output it says so once, and lets the sounds pass unheard.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Call once a step. While the game is frozen the device is too, and costs nothing.
    void update(bool gameRunning);

private:
    Mixer& mixer;
    std::uint32_t device = 0;
    bool running = false;
};

}  // namespace gelatrix
