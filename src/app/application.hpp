#pragma once

#include "app/settings.hpp"
#include "platform/platform.hpp"

namespace gelatrix {

// The whole program, wired together. It owns all state: destroying it and making another gives a fresh game.
class Application {
public:
    // Throws, with a line fit to show, if the settings name a file that cannot be used.
    Application(const Settings& settings, Host& host);
    ~Application();

    Platform platform;

private:
    struct Game;
    std::unique_ptr<Game> game;
};

}  // namespace gelatrix
