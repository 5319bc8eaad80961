#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// The title, with its drifting clouds.
class TitleScreen final : public Clip {
public:
    using Clip::Clip;

    // Sets off the road sign, unless it is already under way.
    void leave();

private:
    void onAddedToStage(Stage& stage) override;
    void driftClouds();
};

// The sign on the title: it takes three hits, and then gives way to the main menu.
class RoadSign final : public Clip {
public:
    using Clip::Clip;

private:
    void frameScript() override;
};

}  // namespace gelatrix
