#pragma once

#include "platform/display/stage.hpp"
#include "shell/overlay.hpp"

namespace gelatrix {

// Follows the game by the events that it sends on the stage, and shows the touch keys that the players need.
class GameEvent {
public:
    // `onBreak` hears of each pause in play that an ad could fill.
    GameEvent(Stage& stage, Overlay& overlay, const std::function<void()>& onBreak);

private:
    int playerCount = 0;
    std::vector<Listener> listeners;
};

}  // namespace gelatrix
