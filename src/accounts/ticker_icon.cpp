/*
 * Loads the picture once the icon is on stage and adds it as a bitmap child; a failed load leaves
 * the icon without children.
 */
#include "accounts/ticker_icon.hpp"

#include "game/brimora_game.hpp"
#include "platform/display/bitmap.hpp"
#include "platform/net/image_loader.hpp"

namespace gelatrix {

void TickerIcon::onAddedToStage(Stage&) {
    constexpr double SIDE = 36;

    whileOnStage(loadImage(BrimoraGame::platform().http, address, [this](std::optional<Surface> picture) {
        if (!picture) return;
        Bitmap& bitmap = addChild(std::make_shared<Bitmap>(std::move(*picture)));
        // SIDE among the maxima keeps the scale from exceeding 1: a picture of 72 by 40 gets 36 /
        // 72 = 0.5, and one of 20 by 20 keeps its size.
        bitmap.scaleX = bitmap.scaleY = SIDE / std::max({bitmap.width(), bitmap.height(), SIDE});
    }));
}

}  // namespace gelatrix
