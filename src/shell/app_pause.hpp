#pragma once

#include <array>

#include "platform/platform.hpp"

namespace gelatrix {

constexpr std::string_view STOP_GAME = "Stop_Game";
constexpr std::string_view RESUME_GAME = "Resume_Game";

// Silences and freezes the whole application from STOP_GAME to RESUME_GAME, which it sends itself
// when the focus goes and comes back.
class AppPause {
public:
    AppPause(Platform& platform, Store& store);

private:
    void stop();
    void resume();

    Stage& stage;
    Mixer& mixer;
    Store& store;
    std::array<Listener, 4> listeners;
};

}  // namespace gelatrix
