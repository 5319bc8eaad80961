/*
 * Plays a tiny corridor in which a gift stands right of the player, and checks what stepping on it
 * does without a server, with one that refuses and with one that grants. A test adjusts the
 * settings, builds the game with begin(), walks with stepOn(), then reads the gift's label, the
 * ticker, the score and the requests that the service noted. Settings must be final before
 * begin(), which hands them to the game, while scripted replies may follow it as long as they
 * precede the request.
 */
#include "accounts/avatar_gift.hpp"

#include <gmock/gmock.h>

#include "accounts/ticker.hpp"
#include "standin/stand_in_server.hpp"
#include "support/fake_service.hpp"
#include "support/playground.hpp"
#include "world/controller.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A player beside the gift, with a service that answers as the test says.
struct Gift : testing::Test {
    // A second call destroys the earlier game first, so the two share only the settings, the save
    // folder and the service. The service is attached after the level is built, hence it doesn't
    // see what is asked during that.
    void begin() {
        game.emplace(Playground::Rows{"####", "#1g#", "####"}, Playground::Legend{{'g', "avatar"}},
                     Playground::Extras{.settings = settings});
        service.attach(game->platform().http);
    }
    BrimoraAvatarInGame& gift() { return game->first<BrimoraAvatarInGame>(); }
    void stepOn() { game->hold(KeyCode::Right, 5); }

    // Must stay above `settings`, whose initialiser reads its path.
    ScratchFolder saves;
    Settings settings{.saveFolder = saves.path, .server = FakeService::ORIGIN, .avatarToken = "abc"};
    FakeService service;
    std::optional<Playground> game;
};

TEST_F(Gift, IsCollectedOnceAndStaysCollected) {
    // With no server address the ownership is kept in the save folder, which is how the second
    // game below knows of it.
    settings.server.clear();
    begin();
    stepOn();
    game->wait(10);
    EXPECT_EQ(gift().display->currentLabel(), "collect");
    EXPECT_EQ(game->player().score.value(), 50);
    EXPECT_EQ(Ticker::instance()->child<TickerIcon>("icon").children().size(), 1U);
    game->wait(200);
    EXPECT_FALSE(gift().visible);
    EXPECT_THAT(game->host.pageCalls, ElementsAre(Pair("top.takeAvatarIcon", ElementsAre("335", testing::_))));

    begin();
    game->wait();
    EXPECT_FALSE(gift().visible);
    stepOn();
    game->wait(10);
    EXPECT_EQ(game->player().score.value(), 0);
    EXPECT_EQ(Ticker::instance()->message(), "");
}

TEST_F(Gift, ShakesWhenRefusedAndIsTriedAgainLater) {
    begin();
    // The first refusal has a message and ends that attempt at the query. The second has none, so
    // the attempt goes on to the unlock, which is refused with "not today".
    service.replies["is_avatar_unlocked.php"] = {"status:0|message:log in first", "status:0"};
    service.replies["unlock_avatar.php"] = {"status:0|message:not today"};
    stepOn();
    for (const char* message : {"log in first", "not today"}) {
        EXPECT_EQ(gift().display->currentLabel(), "shake");
        EXPECT_EQ(Ticker::instance()->message(), message);
        game->wait(180);
        EXPECT_EQ(gift().display->currentLabel(), "norm");
        // The player still stands on the gift, so it tries again within these frames.
        game->wait(24);
    }
    EXPECT_TRUE(gift().visible);
    const std::string query = "is_avatar_unlocked.php?hash=abc&avatarid=95";
    EXPECT_THAT(service.asked, ElementsAre(query, query, "unlock_avatar.php?hash=abc&avatarid=95", query));
}

TEST_F(Gift, AsksNoMoreOnceTheAccountHoldsIt) {
    const std::string login = "check_login.php?";
    const std::string query = "is_avatar_unlocked.php?hash=abc&avatarid=95";
    const std::string unlock = "unlock_avatar.php?hash=abc&avatarid=95";
    const std::vector<std::string> granted{login, query, query, unlock};
    // An account that holds the avatar is asked about once, at the level's start. Otherwise one
    // query comes at the start and one at the step, and the unlock follows.
    for (const auto& [queries, asked] : {std::pair{std::deque<std::string>{"status:1"}, std::vector{login, query}},
                                         {{"status:0", "status:0"}, granted}}) {
        service.asked.clear();
        begin();
        service.replies["check_login.php"] = {"status:1|username:Ann"};
        service.replies["is_avatar_unlocked.php"] = queries;
        service.replies["unlock_avatar.php"] = {"status:1|message:it is yours"};
        Controller::restartLevel();  // now with the service to answer at its start
        stepOn();
        game->wait(450);
        EXPECT_FALSE(gift().visible);
        EXPECT_EQ(service.asked, asked);
    }
}

TEST_F(Gift, AReplyForALevelThatIsGoneIsIgnored) {
    begin();
    service.replies["unlock_avatar.php"] = {"status:1|message:too late"};
    Ticker::instance()->updateProfileWithAvatar(0);
    // No frame runs between the request and the restart, so the reply finds another level.
    Controller::restartLevel();
    game->wait(3);
    EXPECT_EQ(Ticker::instance()->message(), "");
    EXPECT_EQ(gift().display->currentLabel(), "norm");
}

TEST_F(Gift, TheMazeRunsTheSameCourseWhetherOrNotItIsOwned) {
    settings.server.clear();
    const auto course = [&](int framesOfWalking) {
        Playground maze({"#######", "#1.g.e#", "#######"}, {{'g', "avatar"}, {'e', "14"}}, {.settings = settings});
        maze.hold(KeyCode::Right, framesOfWalking);
        const int death = maze.framesUntil([&] { return maze.player().dead; }, 200);
        // The number drawn after the death reveals any extra or missing use of the generator on
        // the way.
        return std::pair(death, maze.platform().random.below(1 << 30));
    };
    // First the chaser must cross the gift's cell; then the player takes the gift, and owns it from there on.
    const auto waiting = course(0);
    const auto taking = course(14);
    EXPECT_TRUE(ServerDatabase(saves.path / StandInServer::FILE_NAME).hasAvatar("95"));
    // The first two courses ran before the avatar was owned; these repeat them with it owned.
    EXPECT_EQ(course(0), waiting);
    EXPECT_EQ(course(14), taking);
}

}  // namespace
}  // namespace gelatrix
