#pragma once

#include <list>

#include "accounts/account_reply.hpp"
#include "accounts/ticker_strip.hpp"
#include "platform/net/url.hpp"

namespace gelatrix {

// The game's client of the account service, which shows that service's messages.
class Ticker final : public TickerStrip, public EventDispatcher<> {
public:
    static constexpr std::string_view URL_CHECK_LOGIN = "/ajax/v1/check_login.php";
    static constexpr std::string_view URL_IS_AVATAR_UNLOCKED = "/ajax/v1/is_avatar_unlocked.php";
    static constexpr std::string_view URL_UNLOCK_AVATAR = "/ajax/v1/unlock_avatar.php";

    Ticker(const Art& art, std::string server);
    ~Ticker() override;

    // The one that works, if any: a second ticker does nothing.
    static Ticker* instance() { return working; }

    // As the last login check said.
    bool userLoggedIn = true;
    std::string userName;

    // `intent` is "avatar", "badge" or nothing.
    void checkLogIn(bool withAlert, const std::string& intent = "");

    void hasAvatarAlreadyBeenCollected(int index);
    void tryToCollectAvatar(int index);
    void updateProfileWithAvatar(int index);

private:
    using Receiver = std::function<void(const AccountReply&)>;

    void onAddedToStage(Stage&) override;
    void post(std::string_view path, Form form, Receiver receiver);
    void postAvatar(std::string_view path, int index, Receiver receiver);

    inline static Ticker* working = nullptr;

    std::string server;
    std::list<Listener> requests;  // that are under way
};

}  // namespace gelatrix
