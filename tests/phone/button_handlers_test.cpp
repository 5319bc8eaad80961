/*
 * Presses phone buttons by name and checks which screen, level and player list result. The rig's
 * tap gives the game time to respond and returns the screen it ends on, while service.tap only
 * delivers the press, for tests that look at the frames in between. Most buttons work from a phone
 * without a slot; a slot decides whether the phone is sent pages. The last test combines the
 * buttons with every listed screen.
 */
#include "api/cog_api.hpp"
#include "game/score.hpp"
#include "highscore/high_score_board.hpp"
#include "highscore/score_service.hpp"
#include "phone_rig.hpp"
#include "screens/player_window.hpp"
#include "standin/stand_in_server.hpp"
#include "ui/text_box.hpp"

namespace gelatrix {
namespace {

using namespace testing;
using PhoneButtons = PhoneRig;

TEST_F(PhoneButtons, WalkTheMenusIntoALevelAndOut) {
    const Simulated phone = connect();
    service.tap(phone, "btn_tap");  // too early: the game is still starting up
    reachTitle();
    // Neither a lone down report nor a name that belongs to no button may leave the title.
    service.call(phone, "btn_tap", "down");
    EXPECT_EQ(tap(phone, "onAdded"), "title_screen");

    // Each row starts on the screen where the one before it ended. Rows that repeat a screen are
    // presses without effect there, such as lvl_3 on the main menu or lvl_41, which the phone does
    // not offer. The second btn_join adds no second player, as the list after the walk shows.
    const std::pair<const char*, const char*> walk[] = {
        {"btn_tap", "main_menu"},      {"btn_help", "help"},
        {"btn_credits", "credits"},    {"btn_back_to_menu", "main_menu"},
        {"btn_scores", "view_scores"}, {"btn_goto_submit", "submit_score"},
        {"btn_back", "main_menu"},     {"btn_join", "main_menu"},
        {"lvl_3", "main_menu"},        {"btn_play", "player_select"},
        {"btn_join", "player_select"}, {"btn_join", "player_select"},
        {"lvl_41", "player_select"},   {"lvl_12", "game"},
    };
    for (const auto& [button, screen] : walk) ASSERT_EQ(tap(phone, button), screen) << button;
    EXPECT_THAT(game.playerInfoList, ElementsAre(Field(&PlayerInfo::keyMap, PlayerInfo::PHONE)));
    EXPECT_EQ(game.selectedLevel, 12);

    EXPECT_EQ(tap(phone, "btn_back_to_menu_ingame"), "title_screen");
    EXPECT_FALSE(game.level);
    // This phone never had a slot, so it still has only its first layout, although its buttons
    // worked.
    EXPECT_EQ(phone->received.size(), 1u);
}

TEST_F(PhoneButtons, JoinChooseAndReadyPhonesThatHaveSlots) {
    reachTitle();
    const Simulated late = seat(0), early = seat(1, 1280, 720);
    tap(early, "btn_play");
    tap(early, "btn_join");
    EXPECT_THAT(shownOn(early), Contains("pos_1"));
    // Players take slots in the order they join, so the phone that joined first moves from slot 1
    // to 0 and pushes the other to 1.
    EXPECT_THAT(Padora::instance().devices, ElementsAre(early, late, IsNull(), IsNull()));
    tap(late, "btn_go");
    // Going ahead without having joined does nothing, so the join page stays.
    EXPECT_THAT(shownOn(late), Contains("join_bg"));
    tap(late, "btn_join");
    EXPECT_THAT(shownOn(late), Contains("pos_2"));

    // One step on brings this player to strawberry, the flavour the other phone is showing. That
    // one then has to step back to vanilla before its btn_go counts.
    tap(early, "btn_skins_next");
    tap(early, "btn_go");
    EXPECT_THAT(shownOn(early), Contains("bg_ready"));
    tap(late, "btn_go");  // its flavour has just been taken
    EXPECT_THAT(shownOn(late), Contains("pos_2"));
    tap(late, "btn_skins_prev");
    tap(late, "btn_go");
    run("until screen level_select 200");
    EXPECT_THAT(shownOn(late), Contains("lvl_1"));
    // The transition is given time to finish before the next press.
    wait(TRANSITION_FRAMES);
    tap(late, "lvl_1");
    EXPECT_THAT(shownOn(early), Contains("dpad_strawberry_ip5"));
    EXPECT_THAT(shownOn(late), Contains("dpad_vanilla"));
}

TEST_F(PhoneButtons, AFifthPlayerCannotJoinAndAResetCallsOffALevelPick) {
    reachTitle();
    const Simulated phone = connect();
    tap(phone, "btn_play");
    for (int i = 0; i < 4; ++i) PlayerWindow::join();
    tap(phone, "btn_join");
    EXPECT_EQ(game.playerInfoList.size(), 4u);
    // The phone is refused without being noted as assigned, yet it can still pick a level for the
    // four who joined.
    EXPECT_THAT(Padora::instance().deviceAssigned, IsEmpty());
    EXPECT_EQ(tap(phone, "lvl_2"), "game");

    tap(phone, "btn_play");
    tap(phone, "btn_join");
    // The press is delivered without waiting for the transition. The level is chosen after one
    // frame, but the screen has not changed yet, and the reset has to cancel that change.
    service.tap(phone, "lvl_5");
    wait();
    EXPECT_EQ(game.selectedLevel, 5);
    PlayerWindow::resetAll();
    wait(TRANSITION_FRAMES);
    EXPECT_EQ(field("screen"), "player_select");
}

TEST_F(PhoneButtons, PageTheHighScores) {
    ScoreService service(platform().http, StandInServer::LOCAL_ORIGIN, {});
    // Eleven scores are one more than a page holds, so the next page begins at rank 11.
    for (int score = 0; score < 11; ++score) const Listener sent = service.submit(score, "ann", [] {});
    reachTitle();
    const Simulated phone = connect();
    tap(phone, "btn_scores");
    auto& board = BrimoraGame::timeline().child<HighScoreBoard>("high_score_board");
    for (const auto& [button, rank] : {std::pair{"btn_scores_next", "11."}, {"btn_scores_prev", "1."}}) {
        tap(phone, button);
        wait();
        EXPECT_EQ(board.child("_score_line_1").child<TextBox>("_rank_text").text(), rank);
    }
}

TEST_F(PhoneButtons, WorkARunningGame) {
    const Simulated phone = connect();
    start(2);
    int starts = 0;
    // The listener is kept in a variable so that it lasts for the whole test.
    const Listener counting = stage().addEventListener("Game_Play_Loaded", [&] { ++starts; });
    Score::set(500);
    tap(phone, "btn_restart_ingame");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Score::value(), 0);

    CogAPI::dispatchEvent(ApiEvent::MENU_OPEN);
    tap(phone, "btn_cont_ingame");
    EXPECT_FALSE(Controller::isPaused());

    Score::set(500);
    service.tap(phone, "lvl_40");
    wait();
    // The level changes only once the transition has covered the screen, so one frame after the
    // press it is still 2.
    EXPECT_EQ(game.selectedLevel, 2);
    wait(TRANSITION_FRAMES);
    EXPECT_EQ(field("level"), "40");
    EXPECT_EQ(Score::value(), 0);
    tap(phone, "btn_next_ingame");
    EXPECT_EQ(field("level"), "41");
    // Level 41 is the last, so going on from it leads to the congratulations.
    EXPECT_EQ(tap(phone, "btn_next_ingame"), "congrats");

    start(2);
    EXPECT_EQ(tap(phone, "btn_goto_submit_ingame"), "submit_score");
}

// Whatever a phone with a slot and one without press, a game runs on the game screen and on no other.
TEST_F(PhoneButtons, AnyOfThemIsSafeOnAnyScreen) {
    const Simulated seated = seat(0, 640, 1136), unseated = connect();
    std::set<std::string> buttons;
    const Received layout(service.layouts[0]);
    for (const pugi::xml_node element : layout.elements()) {
        if (const std::string name = Received::nameOf(element); name.starts_with("btn")) buttons.insert(name);
    }
    // Guards the loops below: if the layout yielded fewer names, they would pass while testing
    // less.
    ASSERT_EQ(buttons.size(), 23u);
    // These presses arrive before the title screen, while the game is still starting.
    for (const std::string& button : buttons) service.tap(seated, button);
    buttons.insert({"lvl_1", "lvl_40"});
    reachTitle();

    for (const std::string screen : {"title_screen", "main_menu", "player_select", "level_select", "game", "help",
                                     "credits", "congrats", "view_scores", "submit_score"}) {
        for (const bool joined : {false, true}) {
            for (const std::string& button : buttons) {
                SCOPED_TRACE(button + " on " + screen);
                // Every round begins with a fresh level 2, so no button sees what the one before
                // it left. With 25 buttons, ten screens and two states this makes 500 rounds.
                start(2);
                if (screen != "game") {
                    Controller::endGame();
                    BrimoraGame::showScreen(screen);
                    if (joined) PlayerWindow::join(0);
                    if (!joined) game.playerInfoList.clear();
                }
                service.tap(seated, button);
                const bool onGameScreen = tap(unseated, button) == "game";
                // The rule holds both ways: a level exists on the game screen, and off it there is
                // none.
                ASSERT_EQ(onGameScreen, game.level != nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace gelatrix
