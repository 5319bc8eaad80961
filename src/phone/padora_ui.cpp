/*
 * Tints the badge's holder by a slot number and keeps a pointer to the badge made last, through
 * which setColor() reaches it.
 */
#include "phone/padora_ui.hpp"

#include "game/brimora_game.hpp"
#include "util/tint.hpp"

namespace gelatrix {
namespace {

constexpr std::array<Color, PadoraUI::SLOT_COLORS> colors{0xFF6600, 0xFFCC00, 0xFF3399, 0xFF0066, 0xCC00FF,
                                                          0x999900, 0x9999CC, 0x00CC99, 0x287200, 0x00CCFF,
                                                          0x003366, 0x99FF00, 0xCC0000, 0x80CD68, 0x6600FF};

}  // namespace

PadoraUI::PadoraUI(const Art& art, Action openPage)
    : RolloverButton(art, std::move(openPage), "normal"), holder(child("holder")) {
    instance = this;
    holder.visible = false;
}

PadoraUI::~PadoraUI() {
    // A newer badge may have taken over the pointer, and must keep it.
    if (instance == this) instance = nullptr;
}

void PadoraUI::setColor(int number) {
    if (instance) instance->wear(number);
}

void PadoraUI::onAddedToStage(Stage&) {
    // A visible holder has its colour already, from setColor() or an earlier entry.
    if (!holder.visible) wear(BrimoraGame::instance().slotNo);
}

void PadoraUI::wear(int number) {
    // Numbers count from 1: 1 gives 0xFF6600, 15 gives 0x6600FF, and 16 gives 0.
    Tint::setTint(holder, number >= 1 && number <= SLOT_COLORS ? colors[number - 1] : 0);
    holder.visible = true;
}

}  // namespace gelatrix
