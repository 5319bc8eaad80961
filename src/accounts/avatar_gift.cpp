/*
 * Runs an avatar's picture in one of two modes: as a gift lying in a level, or as a button that
 * passes clicks to the avatar manager. A gift looks on each update for a player on its cell and
 * then asks the account service for the avatar. It stops looking once the manager has the avatar
 * marked as collected.
 */
#include "accounts/avatar_gift.hpp"

#include <stdexcept>

#include "accounts/avatar_manager.hpp"
#include "accounts/ticker.hpp"
#include "platform/display/art_library.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

BrimoraAvatarInGame::BrimoraAvatarInGame(const Art& art, Level& level, Cell cell) : Collectible(art, level, cell) {
    setShadow("ig_avatargift_16x16_shadow");
    shadowLocal = {shadowSize().x, TILE_SIZE + 3};
    showShadow();
}

void BrimoraAvatarInGame::place(Level& level, Cell cell) {
    auto& gift = level.addActive<BrimoraAvatarInGame>("BrimoraAvatarInGame", cell);
    gift.avatarSetUp(false, SIZE_16, 0);
    gift.visible = true;
}

void BrimoraAvatarInGame::avatarSetUp(bool clickable, int size, int avatarIndex) {
    if (!Ticker::instance()) {
        visible = false;
        return;
    }
    auto& manager = BrimoraAvatarManager::getInstance();
    // The signed size matters: -1 passes this test and reaches the one below, with its own
    // message.
    if (avatarIndex >= std::ssize(manager.avatars)) {
        throw std::out_of_range(
            "Whoops!:- Number of Avatars expected does not match the hash and ids in the BrimoraAvatarManager Class");
    }
    if (avatarIndex < 0) throw std::out_of_range("Whoops!:- the avatarArrayIndex == -1. It hasn't been set properly");

    index = avatarIndex;
    if (size != SIZE_5 && size != SIZE_16 && size != SIZE_32) size = SIZE_64;
    display = library().make("Avatar" + std::to_string(size));
    addChild(display).stop();
    manager.init(*this);
    // The modes exclude each other: a clickable picture never looks for players, and a gift takes
    // no pointer.
    takesPointer = handCursor = clickable;
    isListening = !clickable;
}

void BrimoraAvatarInGame::onPointer(PointerEvent event) {
    if (event == PointerEvent::Click) BrimoraAvatarManager::avatarClicked(index);
}

void BrimoraAvatarInGame::update() {
    if (isListening) detect();
    // Walking over a gift that still shows only sends the request; it can be caught once it is
    // hidden.
    if (!visible) catchCheck();
    Collectible::update();
}

// The collected mark is tested before the delay, so a grant ends the listening at the next update
// instead of after the countdown.
void BrimoraAvatarInGame::detect() {
    constexpr int FRAMES_BETWEEN_TRIES = 200;

    // An avatar that the account holds, whether from before the level or since, is never asked for again.
    if (BrimoraAvatarManager::getInstance().avatars[index].alreadyCollected) {
        isListening = false;
    } else if (delayCount > 0) {
        --delayCount;
    } else if (std::ranges::any_of(level.players, [this](const auto& player) { return player->cell == cell; })) {
        // Keeps a player who stands still from sending a request every frame. After a try on
        // update 1, updates 2 to 201 count down, and update 202 may try again.
        delayCount = FRAMES_BETWEEN_TRIES;
        Ticker::instance()->tryToCollectAvatar(index);
    }
}

// These looks only surround the picture, which stays until the service has granted the avatar.
void BrimoraAvatarInGame::setFrame() {
    // Being collected takes precedence over being frozen.
    gotoAndPlay(collected ? "Collect" : isFrozen() ? "Shadow" : "Normal");
}

}  // namespace gelatrix
