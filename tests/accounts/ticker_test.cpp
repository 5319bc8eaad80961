/*
 * Checks how an account reply is parsed and how the message strip behaves, frame by frame, on the
 * main menu. An alert sets the message, the strip slides down until `y` equals its whole height,
 * holds for a time that grows with the text, and slides back up, after which the message is empty
 * or the next in the queue. The tests follow `y` and the message through these stages.
 */
#include "accounts/ticker.hpp"

#include <gmock/gmock.h>

#include "support/fake_service.hpp"
#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

TEST(AccountReply, IsReadItemByItem) {
    // A repeated name takes its last value, so status:2 undoes status:1. A value ends at its
    // second colon, which cuts "at 10:30" to "at 10". Only the icon is percent-decoded, and a lone
    // % in it stays.
    const std::pair<const char*, AccountReply> cases[] = {
        {"", {}},
        {"status:1|username:Ann|message:50%25 off", {true, "Ann", "50%25 off"}},
        {"status:1|status:2", {}},
        {"message:at 10:30|icon:a%3Ab+c", {.message = "at 10", .icon = "a:b+c"}},
        {"||:|status|icon:%", {.icon = "%"}}};
    for (const auto& [text, reply] : cases) EXPECT_EQ(parseAccountReply(text), reply) << text;
}

struct TickerTest : testing::Test {
    TickerTest() {
        service.attach(game.platform().http);
        // An alert on the title screen is dropped, so the tests need another screen.
        BrimoraGame::showScreen("main_menu");
    }

    void slideIn() {
        ASSERT_TRUE(game.runUntil([&] { return ticker.y >= std::floor(ticker.height()); }, 30));
    }

    FakeService service;
    MenuDriver game{{.server = FakeService::ORIGIN}};
    Ticker& ticker = *Ticker::instance();
};

TEST_F(TickerTest, SizeAndHoldFollowTheLength) {
    // The lengths sit on both sides of each limit: 45 and 46, 85 and 86.
    for (const auto& [length, size] : {std::pair{45, "small"}, {46, "medium"}, {85, "medium"}, {86, "large"}}) {
        ticker.alert(std::string(length, 'a'));
        EXPECT_EQ(ticker.currentLabel(), size);
        slideIn();
        const double depth = ticker.y;
        // For 45 characters the hold is 60 + 90 = 150 frames: after 149 the strip is still down,
        // and the next one moves it.
        game.wait(60 + 2 * length - 1);
        EXPECT_EQ(ticker.y, depth);
        game.wait();
        EXPECT_LT(ticker.y, depth);
        ASSERT_TRUE(game.runUntil([&] { return ticker.message().empty(); }, 40));
    }
}

// From the alert: the frame on which the strip is fully down, the first on which it is on its way up again (for 20
// characters, a hold of 100 frames), and the one on which it is gone.
TEST_F(TickerTest, SlidesInHoldsAndSlidesOutOnTime) {
    const double depth = std::floor(ticker.height());
    ASSERT_EQ(depth, 53) << "the frames below are for a strip of this height";
    for (const auto& [length, down, leaving, gone] : {std::tuple{20, 13, 113, 138}, {50, 13, 173, 198}}) {
        ticker.alert(std::string(length, 'a'));
        int frame = 0;
        int firstDown = 0;
        int firstLeaving = 0;
        while (!ticker.message().empty() && frame < 400) {
            game.wait();
            ++frame;
            // Zero stands for "not yet", which works because `frame` is at least 1 here.
            if (!firstDown && ticker.y == depth) firstDown = frame;
            if (firstDown && !firstLeaving && ticker.y < depth) firstLeaving = frame;
        }
        EXPECT_EQ(std::tuple(firstDown, firstLeaving, frame), std::tuple(down, leaving, gone)) << length;
        EXPECT_EQ(ticker.y, 0);
        EXPECT_FALSE(ticker.visible);
    }
}

TEST_F(TickerTest, QueuesOtherMessagesDropsSomeAndAClickEndsTheHold) {
    // The repeated "first" is dropped, so "second" follows the one that was queued.
    for (const char* message : {"abc", "first", "first", "second"}) ticker.alert(message);
    game.wait(8);
    game.click("ticker");
    // Unclicked, "abc" would hold for 66 frames after a slide of 13 and still be showing here.
    game.wait(60);
    EXPECT_EQ(ticker.message(), "first");
    EXPECT_GT(ticker.y, 40) << "a click while it slid in ended the hold";

    ASSERT_TRUE(game.runUntil([&] { return ticker.message() == "second"; }, 80));
    slideIn();
    game.click("ticker");
    game.wait(30);
    EXPECT_EQ(ticker.message(), "");

    BrimoraGame::showScreen("title_screen");
    ticker.alert("not on the title");
    EXPECT_EQ(ticker.message(), "");
}

TEST_F(TickerTest, GreetsAPlayerByNameAndAGuestWithout) {
    service.replies["check_login.php"] = {"status:1|username:Ann|message:welcome back|icon:file%3A///etc/passwd",
                                          "username:Ann|message:please log in"};
    ticker.checkLogIn(true);
    game.wait(3);
    EXPECT_EQ(ticker.message(), "Ann welcome back");
    EXPECT_THAT(ticker.child<TickerIcon>("icon").children(), testing::IsEmpty());

    ticker.checkLogIn(true);
    // The first greeting has to finish before this one shows. The reply has a name but no status,
    // so the name is left out.
    EXPECT_TRUE(game.runUntil([&] { return ticker.message() == "please log in"; }, 200));
    ticker.checkLogIn(true);  // fails
    game.wait();
    EXPECT_FALSE(ticker.userLoggedIn);
    EXPECT_EQ(ticker.userName, "Guest");
}

}  // namespace
}  // namespace gelatrix
