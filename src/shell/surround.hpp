#pragma once

#include "platform/display/art_library.hpp"

namespace gelatrix {

// The faint snowflakes around the game's view, as far as the window reaches.
class Surround final : public DisplayObject {
public:
    explicit Surround(ArtLibrary& art) : flake(art.make("SurroundFlake")) {}

    Rect bounds() const override;
    void paint(const Painter& painter) const override;

private:
    // It is the stage's backdrop, which the window shows on every side of the visible area.
    void onAddedToStage(Stage& stage) override;
    void onRemovedFromStage() override;

    std::shared_ptr<Clip> flake;
    Stage* backdropOf = nullptr;
};

}  // namespace gelatrix
