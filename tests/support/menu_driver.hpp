#pragma once

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "game/transition.hpp"

namespace gelatrix {

// The whole game, started and resting on its title screen.
class MenuDriver : public Driver {
public:
    static constexpr int TRANSITION_FRAMES = 48;

    explicit MenuDriver(Settings settings = {}) : Driver(std::move(settings)) {
        run("until screen title_screen 300");
        wait(TRANSITION_FRAMES);
    }

    std::string screen() { return field("screen"); }

    void openOptions() {
        click("CogButton");
        wait(10);
    }

    // From now on, notes these stage events in `events`.
    void record(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            listeners.push_back(stage().addEventListener(name, [this, name] { events.emplace_back(name); }));
    }

    std::vector<std::string> events;

private:
    std::vector<Listener> listeners;
};

}  // namespace gelatrix
