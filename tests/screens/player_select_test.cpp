/*
 * Plays through the player-select screen, from joining by key or phone to the start of the level
 * screen. The fixture enters the screen, and its helpers find the parts of a window by slot, press
 * them by position and read the players back from the shared Controller. A player joins, may
 * change flavour, then presses Go; once all are ready a wait runs, then the transition covers the
 * change of screen. The tests interrupt that path at each stage by cancelling, leaving or
 * connecting a phone.
 */
#include <gmock/gmock.h>

#include "screens/player_window.hpp"
#include "support/menu_driver.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Frames from the last Go to the start of the transition, and from there to the change of screen:
// 36 + 26 = 62 in all. Tests that wait 100 frames rely on this being well past.
constexpr int WAIT_FRAMES = 36;
constexpr int COVER_FRAMES = 26;

struct PlayerSelect : testing::Test, MenuDriver {
    PlayerSelect() {
        // Recording starts before the screen is shown, so that the event sent on entering it is
        // caught too.
        record({"Active_Select_Player", "DeActive_Select_Player", "Player_One_Selected", "Player_Two_Selected"});
        BrimoraGame::showScreen("player_select");
    }

    // The slot counts from 0 and must have a window, as the result of at() is used at once.
    static Clip& part(int slot, std::string_view name) { return PlayerWindow::at(slot)->child("player").child(name); }
    static Clip& go(int slot) { return part(slot, "go_holder").animation(); }
    // Each window has parts of the same names, so a click by name could not tell them apart. This
    // clicks the button's own origin, taken to stage coordinates.
    void press(const Clip& button) { click(button.toStage() * Point{}); }

    // Lists one field of all players in the order in which they joined.
    static std::vector<int> each(int PlayerInfo::*field) {
        std::vector<int> values;
        for (const PlayerInfo& player : Controller::instance().playerInfoList) values.push_back(player.*field);
        return values;
    }

    // For each window the controls that it shows, after a "?" if they are on offer.
    static std::vector<std::string> windows() {
        std::vector<std::string> looks;
        // at() gives null past the last window, which ends the loop.
        for (int slot = 0; const PlayerWindow* window = PlayerWindow::at(slot); ++slot) {
            const std::string& look = window->currentLabel();
            looks.push_back(look == "selected"    ? part(slot, "control").currentLabel()
                            : look == "available" ? "?" + window->child("invitation").currentLabel()
                                                  : look);
        }
        return looks;
    }

    // The screen only asks whether a slot is filled, so any address will do for a phone.
    void connectPhone(int slot) {
        // The slot is filled before the event goes out, so that whoever hears it finds the phone
        // there.
        Padora::instance().devices.at(slot) = std::reinterpret_pointer_cast<PhoneDevice>(std::make_shared<int>());
        stage().dispatchEvent(Padora::CONTROLLER_CONNECTED);
    }
};

TEST_F(PlayerSelect, AHeldKeyJoinsOnceAndTheNextWindowOffersTheOtherSet) {
    EXPECT_THAT(windows(), ElementsAre("?keys1", "?keys2", "locked", "locked"));
    run("down Q\nwait 10");
    EXPECT_THAT(windows(), ElementsAre("keys2", "?keys1", "locked", "locked"));
    hold(KeyCode::Space);
    // Q joined first, so its key map 1 comes before the 0 of Space.
    EXPECT_THAT(each(&PlayerInfo::keyMap), ElementsAre(1, 0));
    EXPECT_THAT(each(&PlayerInfo::flavor), ElementsAre(0, 1));
}

TEST_F(PlayerSelect, ArrowsWrapAndANewPlayerTakesTheFirstFreeFlavour) {
    hold(KeyCode::Space);
    // Left from flavour 0 wraps to 7, which frees 0 for the next player. Right from 7 wraps back
    // to 0, and two players may share it as long as neither has pressed Go.
    press(part(0, "arrowL"));
    EXPECT_EQ(part(0, "character").className(), "PlayerSmokeyBacon");
    hold(KeyCode::Q);
    EXPECT_THAT(each(&PlayerInfo::flavor), ElementsAre(7, 0));
    press(part(0, "arrowR"));
    EXPECT_THAT(each(&PlayerInfo::flavor), ElementsAre(0, 0));
}

TEST_F(PlayerSelect, TheFirstToGoKeepsAFlavourAndTheLastStartsTheWait) {
    sounds.clear();
    run("down Space\ndown Q\nwait 1");
    // Moves the first player from flavour 0 to 1, which the second already has. The first Go then
    // takes it: the repeated press changes nothing, the second player's Go is refused, and the
    // arrow no longer moves the first player.
    press(part(0, "arrowR"));
    for (const int slot : {0, 0, 1}) press(go(slot));
    press(part(0, "arrowR"));
    EXPECT_EQ(go(0).currentLabel(), "ready");
    EXPECT_EQ(go(1).currentLabel(), "up");
    EXPECT_TRUE(part(1, "locked").visible);
    // Longer than the whole way to the next screen, so one ready player out of two must not have
    // started the wait.
    wait(100);

    press(part(1, "arrowR"));
    EXPECT_FALSE(part(1, "locked").visible);
    press(go(1));
    // 60 of the 62 frames: still here now, gone within the next two.
    wait(WAIT_FRAMES + COVER_FRAMES - 2);
    EXPECT_EQ(screen(), "player_select");
    run("until screen level_select 2");
    EXPECT_THAT(sounds, ElementsAre("strawberry_voice", "chocolate_voice", "transition"));
    EXPECT_THAT(each(&PlayerInfo::flavor), ElementsAre(1, 2));
    EXPECT_THAT(Padora::instance().skins, ElementsAre(1, 2, 0, 0));
    EXPECT_THAT(events, ElementsAre("Active_Select_Player", "Player_One_Selected", "Player_Two_Selected",
                                    "DeActive_Select_Player"));
}

TEST_F(PlayerSelect, GoShowsNoHandWhileItsFlavourIsTaken) {
    run("down Space\ndown Q\nwait 1");
    // Brings the second player from flavour 1 to 0, the same as the first. Go stays on offer until
    // one of them takes it.
    press(part(1, "arrowL"));
    const auto handOver = [&](int slot) {
        stage().movePointer(go(slot).toStage() * Point{});
        return stage().showsHandCursor();
    };
    EXPECT_TRUE(handOver(1));
    PlayerWindow::at(0)->clickGo();  // as a phone's Go would, with the pointer still there
    // The pointer has not moved since, so the hand must vanish because the flavour was taken, not
    // because of a pointer event.
    EXPECT_FALSE(stage().showsHandCursor());
    press(go(1));
    EXPECT_EQ(go(1).currentLabel(), "up");
    EXPECT_FALSE(findIn(go(1), "_hand")) << "the button's own hand beckons still";

    press(part(1, "arrowR"));
    EXPECT_TRUE(handOver(1));
    EXPECT_TRUE(findIn(go(1), "_hand"));
}

TEST_F(PlayerSelect, TwoFriendsReachALevelAsTheFlavoursThatTheyPicked) {
    hold(KeyCode::Space);
    hold(KeyCode::Q);
    press(part(0, "arrowL"));
    for (const int slot : {0, 1}) press(go(slot));
    run("until screen level_select 70\nwait 30\nclick button1\nuntil screen game 30");
    EXPECT_THAT(state(), testing::AllOf(HasSubstr("PlayerSmokeyBacon"), HasSubstr("PlayerStrawberry")));
}

TEST_F(PlayerSelect, ACancelStopsTheWaitAndANewPlayerStartsAfresh) {
    hold(KeyCode::Space);
    press(go(0));
    // Two frames before the wait would end, the latest moment at which a cancel has to stop it.
    wait(WAIT_FRAMES - 2);
    press(part(0, "button_cancel"));
    EXPECT_THAT(windows(), ElementsAre("?keys1", "?keys2", "locked", "locked"));
    hold(KeyCode::Space);
    // Neither the old wait nor a ready state left over from the cancelled player may lead on; only
    // the new player's own Go does.
    wait(100);
    ASSERT_EQ(screen(), "player_select");
    press(go(0));
    run("until screen level_select 70");
}

TEST_F(PlayerSelect, ACancelUnderTheTransitionNeverLeadsOnWithoutPlayers) {
    hold(KeyCode::Space);
    press(go(0));
    // Five frames into the transition, well before the screen changes under it. The cancel leaves
    // no players, so the change must not happen.
    wait(WAIT_FRAMES + 5);
    press(part(0, "button_cancel"));
    wait(100);
    EXPECT_EQ(screen(), "player_select");
}

TEST_F(PlayerSelect, LeavingDropsTheWaitAndComingBackDropsThePlayers) {
    hold(KeyCode::Space);
    press(go(0));
    BrimoraGame::showScreen("credits");
    wait(100);
    EXPECT_EQ(screen(), "credits");
    BrimoraGame::showScreen("player_select");
    EXPECT_THAT(each(&PlayerInfo::keyMap), IsEmpty());
}

TEST_F(PlayerSelect, AConnectedPhoneOpensAWindowAndIsWaitedFor) {
    connectPhone(0);
    EXPECT_THAT(windows(), ElementsAre("?keys1", "?keys2", "?padora", "locked"));
    hold(KeyCode::Space);
    // The key player took the first window, so the phone moved on from slot 0 to slot 1.
    EXPECT_TRUE(!Padora::instance().devices[0] && Padora::instance().devices[1]);
    press(go(0));
    // A phone that is connected but has not joined holds up the start, and its window takes no Go
    // yet.
    EXPECT_FALSE(PlayerWindow::checkAllReady());
    EXPECT_FALSE(PlayerWindow::at(1)->clickGo());

    PlayerWindow::join();
    // A phone player's window shows no arrow and no cancel button on the screen.
    EXPECT_FALSE(part(1, "arrowR").visible || part(1, "button_cancel").visible);
    EXPECT_TRUE(PlayerWindow::at(1)->clickGo());
    EXPECT_TRUE(PlayerWindow::checkAllReady());

    // A lost phone empties the whole list, the key player included.
    stage().dispatchEvent(Padora::CONTROLLER_DISCONNECTED);
    EXPECT_THAT(each(&PlayerInfo::keyMap), IsEmpty());
}

TEST_F(PlayerSelect, AFifthPlayerCannotJoin) {
    // Four windows take the first four; the fifth call must change nothing.
    for (int phone = 0; phone < 5; ++phone) PlayerWindow::join();
    EXPECT_THAT(each(&PlayerInfo::flavor), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(windows(), testing::Each("padora"));
}

}  // namespace
}  // namespace gelatrix
