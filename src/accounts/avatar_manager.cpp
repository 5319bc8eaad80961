/*
 * Carries an avatar record from the registering of its gift to the gift's disappearance. A click
 * goes to the service through the ticker, and the replies change the record. On each frame, a step
 * turns the record's state into what the gift shows.
 */
#include "accounts/avatar_manager.hpp"

#include "accounts/avatar_gift.hpp"
#include "accounts/ticker.hpp"
#include "game/brimora_game.hpp"
#include "platform/log.hpp"

namespace gelatrix {

void BrimoraAvatarManager::init(BrimoraAvatarInGame& gift) {
    if (!stepping) {
        stepping = BrimoraGame::stage().enterFrame.connect([this] {
            for (Record& avatar : avatars) {
                if (const auto shown = avatar.mc.lock()) step(avatar, *shown);
            }
        });
    }
    // Starts the record afresh, so no state carries over from an earlier gift. An index still at
    // its default of -1 converts to a huge unsigned number, and `at` throws.
    avatars.at(gift.index) = {weak(gift)};

    Ticker& ticker = *Ticker::instance();
    ticker.checkLogIn(false);
    // The flag is what the last answered check left, and true before the first answer.
    if (ticker.userLoggedIn) ticker.hasAvatarAlreadyBeenCollected(gift.index);
}

void BrimoraAvatarManager::detected() const {
    Ticker::instance()->updateProfileWithAvatar(activeAvatarIndex);
}

void BrimoraAvatarManager::avatarClicked(int index) {
    Ticker::instance()->tryToCollectAvatar(index);
}

void BrimoraAvatarManager::step(Record& avatar, BrimoraAvatarInGame& gift) {
    if (avatar.state == ALREADY_COLLECTED && !Ticker::instance()->userLoggedIn) avatar.state = NORM;
    else if (avatar.state == NORM && avatar.alreadyCollected) avatar.state = ALREADY_COLLECTED;

    Clip& picture = *gift.display;
    picture.gotoAndStop(avatar.state == SHAKE ? "shake" : avatar.state == COLLECTING ? "collect" : "norm");
    const bool playedOut = picture.animation().onLastFrame();
    if (avatar.state == SHAKE) {
        trace("shaking?????");
        if (playedOut) avatar.state = NORM;
    } else if (avatar.state == COLLECTING) {
        gift.removeShadow();
        if (playedOut) avatar.state = ALREADY_COLLECTED;
    }
    // A collection that has just played out gets here too, so its gift vanishes in the same frame.
    if (avatar.state == ALREADY_COLLECTED) gift.visible = false;
}

}  // namespace gelatrix
