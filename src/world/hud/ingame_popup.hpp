#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// The one popup of a game: help, hints and results. Its child `inner` has a label for each type.
class IngamePopup final : public Clip {
public:
    IngamePopup(const Art& art, std::weak_ptr<Container> holder);

    // Gives the art classes of its buttons their actions.
    static void bindButtons(ArtLibrary& art);

    void open(std::string_view type);
    // Only a popup that has finished opening closes.
    void close();
    bool isOpen() const { return currentFrame() != CLOSED; }
    const std::string& popupType() const { return popupType_; }

    // One frame, paused or not.
    void advance();

private:
    static constexpr int CLOSED = 1;
    static constexpr int OPEN = 17;

    void frameScript() override;
    void spacePressed(const Clip& inner);
    void countScore(const Clip& inner);
    static void showKeys(const Clip& inner);
    static void showStandings(const Clip& inner, bool withWinner);

    std::weak_ptr<Container> holder;
    std::string popupType_;
    int tickerTotalScore = 0;
    int actualTotalScore = 0;
    bool spaceEnabled = false;
};

}  // namespace gelatrix
