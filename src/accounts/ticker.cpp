/*
 * Turns questions about logins and avatars into form posts, and applies the parsed replies to the
 * login fields, the avatar records and the strip. A click on a gift first asks whether the account
 * holds the avatar; a plain no, without a message, leads on to the unlocking request. The avatar
 * receivers find their record through the manager's active index, which `postAvatar` sets before
 * it sends.
 */
#include "accounts/ticker.hpp"

#include "accounts/avatar_manager.hpp"
#include "game/brimora_game.hpp"

namespace gelatrix {
namespace {

BrimoraAvatarManager& manager() {
    return BrimoraAvatarManager::getInstance();
}

}  // namespace

Ticker::Ticker(const Art& art, std::string server) : TickerStrip(art), server(std::move(server)) {
    if (!working) working = this;
}

Ticker::~Ticker() {
    // A second ticker that goes away must not unseat the one that works.
    if (working == this) working = nullptr;
}

void Ticker::onAddedToStage(Stage&) {
    if (working == this) checkLogIn(true);
}

void Ticker::post(std::string_view path, Form form, Receiver receiver) {
    // It also bounds the time for which a message can hold the strip.
    constexpr std::size_t LONGEST_REPLY = 2048;

    // The slot comes first so that the callback can capture its iterator, which a std::list keeps
    // valid while other requests come and go.
    const auto request = requests.emplace(requests.end());
    *request = BrimoraGame::platform().http.send(
        {.url = server + std::string(path), .form = std::move(form), .maxBytes = LONGEST_REPLY},
        [this, request, receiver = std::move(receiver)](const HttpReply& reply) {
            requests.erase(request);
            // A failed reply, or one that comes off stage, changes nothing: `userLoggedIn`, say,
            // keeps its value. Receivers may call `alert`, which needs the stage for its frame
            // signal.
            if (reply.ok() && stage()) receiver(parseAccountReply(reply.body));
        });
}

void Ticker::postAvatar(std::string_view path, int index, Receiver receiver) {
    manager().activeAvatarIndex = index;
    post(path, {{{"hash", manager().hash.at(index)}, {"avatarid", manager().avatar_id.at(index)}}},
         [gift = manager().activeAvatar().mc, receiver = std::move(receiver)](const AccountReply& reply) {
             // If the gift is gone by now, the reply is dropped, so it cannot change the record of
             // a later level's gift.
             if (!gift.expired()) receiver(reply);
         });
}

void Ticker::checkLogIn(bool withAlert, const std::string& intent) {
    Form form;
    if (!intent.empty()) form.fields.emplace_back("intent", intent);
    post(URL_CHECK_LOGIN, std::move(form), [this, withAlert](const AccountReply& reply) {
        userLoggedIn = reply.success;
        userName = userLoggedIn ? reply.username : "Guest";
        if (withAlert && !reply.message.empty()) {
            // A user "Ann" and a message "is back" show as "Ann is back"; a guest gets the bare
            // message.
            alert(userLoggedIn ? userName + " " + reply.message : reply.message);
            addIcon(reply.icon, false);
        }
        dispatchEvent("login_check_complete");
    });
}

void Ticker::hasAvatarAlreadyBeenCollected(int index) {
    postAvatar(URL_IS_AVATAR_UNLOCKED, index, [this](const AccountReply& reply) {
        manager().activeAvatar().alreadyCollected = reply.success;
        if (!reply.success) alert(reply.message);
    });
}

void Ticker::tryToCollectAvatar(int index) {
    postAvatar(URL_IS_AVATAR_UNLOCKED, index, [this](const AccountReply& reply) {
        manager().activeAvatar().alreadyCollected = reply.success;
        if (reply.success) return;
        // Not held and no objection, so go on to the unlocking. A message means a refusal: it is
        // shown, and the gift shakes.
        if (reply.message.empty()) return manager().detected();
        alert(reply.message);
        addIcon(reply.icon, false);
        manager().cannotCollect();
    });
}

void Ticker::updateProfileWithAvatar(int index) {
    postAvatar(URL_UNLOCK_AVATAR, index, [this](const AccountReply& reply) {
        BrimoraAvatarManager::Record& avatar = manager().activeAvatar();
        avatar.alreadyCollected = reply.success;
        avatar.state = reply.success ? BrimoraAvatarManager::COLLECTING : BrimoraAvatarManager::SHAKE;
        alert(reply.message);
        addIcon(reply.icon, reply.success);
    });
}

}  // namespace gelatrix
