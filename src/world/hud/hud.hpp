#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

class Level;

// What the screen shows of a level: its view, and over that the clock, the fruit badges and the score boxes.
class Hud {
public:
    Hud(const Level& level, Container& content);
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;
    ~Hud();

    void update();
    // Marks the waves that are cleared, and the one that is being collected.
    void showWave();

private:
    struct Badge {
        int kind;
        Clip& clip;
    };

    void updateScores();
    void updateClock();

    const Level& level;
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    Clip* indicatorPanel;
    std::vector<Badge> collectibleIndicators;
};

}  // namespace gelatrix
