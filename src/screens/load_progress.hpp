#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// The first screen: a bar that follows the loading of the game, and then leads to "prelo".
class LoadProgress final : public Clip {
public:
    // `loadedShare` gives how much of the game is loaded, from 0 to 1.
    LoadProgress(const Art& art, std::function<double()> loadedShare)
        : Clip(art), loadedShare(std::move(loadedShare)) {}

private:
    void onAddedToStage(Stage& stage) override;
    void check();

    std::function<double()> loadedShare;
};

}  // namespace gelatrix
