#pragma once

#include "platform/display/art_library.hpp"

namespace gelatrix {

// Each is also the frame on which the overlay's art shows that state's keys.
enum class OverlayState {
    Loading = 1,
    Menus,
    FirstJoin,
    SecondJoin,
    NoJoin,
    OnePlayer,
    FirstKeySet,
    SecondKeySet,
};

// The touch keys. They stand beside the view in a wide window and under it in a tall one, never over the maze.
class Overlay final : public Container {
public:
    explicit Overlay(ArtLibrary& art);

    Signal<> changed;  // in its state or its layout

    OverlayState state() const { return state_; }
    void show(OverlayState state);

    // Whether something at `area` of the stage would hide a touch key, or the maze while it is being played.
    bool needs(const Rect& area) const;

private:
    void onAddedToStage(Stage& stage) override;
    void layOut(const Rect& window);

    OverlayState state_ = OverlayState::Loading;
    Clip& arrows;
    Clip& action;
    Clip& keySwitch;
};

}  // namespace gelatrix
