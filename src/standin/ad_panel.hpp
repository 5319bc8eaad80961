#pragma once

#include "platform/display/fill.hpp"
#include "platform/platform.hpp"

namespace gelatrix {

// A full-screen test ad. As a real one does, it keeps the focus from the game until it is closed,
// and plays by the clock, since no frames run meanwhile.
class AdPanel final : public Container {
public:
    // `onClose` hears whether the ad had played to its end.
    AdPanel(ArtLibrary& art, std::string_view className, std::function<void(bool)> onClose);

private:
    void onAddedToStage(Stage& stage) override;
    void layOut(const Rect& window);
    void playOn();
    void close();

    Fill& backdrop;
    Clip& card;
    std::function<void(bool)> onClose;
    Listener nextFrame;
};

}  // namespace gelatrix
