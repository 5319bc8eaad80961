/*
 * Looks up a phone's button by name in a fixed table and runs its action if the state fits. Screen
 * changes go through the transition, so their work happens later, when the screen is covered, and
 * a newer change replaces one that still waits. What an action needs, such as a level, a window or
 * a board, is looked up at the press, since it may be absent.
 */
#include "phone/button_handlers.hpp"

#include "api/cog_api.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "highscore/high_score_board.hpp"
#include "phone/padora_bridge.hpp"
#include "phone/phone_slots.hpp"
#include "screens/player_window.hpp"

namespace gelatrix {
namespace {

using Action = std::function<void(const PhonePress&)>;

// One table entry: the state in which the button acts, or EVERY_STATE, and what it does.
struct Handler {
    std::string_view actsOn;
    Action action;
};

constexpr std::string_view UP = "up";
constexpr std::string_view DOWN = "down";
constexpr std::string_view EVERY_STATE;

// Leaving these screens early would skip the building of the options menu and the keyboard's set-up.
bool isStartingUp() {
    const std::string& screen = BrimoraGame::timeline().currentLabel();
    return screen == "loading" || screen == "prelo";
}

void endAnyGame() {
    if (Controller::instance().level) Controller::endGame();
}

// The view is copied but not its text, which must outlive the returned action; the callers here
// pass literals. The running game ends only under cover, just before the new screen is shown.
Action goTo(std::string_view screen) {
    return [screen](const PhonePress&) {
        BrimoraGame::transition().doTween([screen] {
            endAnyGame();
            BrimoraGame::showScreen(screen);
        });
    };
}

Action onBoard(void (HighScoreBoard::*operation)()) {
    return [operation](const PhonePress&) {
        if (auto* board = BrimoraGame::timeline().findChild<HighScoreBoard>("high_score_board")) (board->*operation)();
    };
}

// Null if the phone has no slot, or its slot no window.
PlayerWindow* windowOf(const Phone& phone) {
    const auto slot = slotOf(phone);
    return slot ? PlayerWindow::at(*slot) : nullptr;
}

Action inOwnWindow(void (PlayerWindow::*operation)()) {
    return [operation](const PhonePress& press) {
        if (PlayerWindow* window = windowOf(press.sender)) (window->*operation)();
    };
}

void join(const PhonePress& press) {
    auto& joined = Padora::instance().deviceAssigned;
    // The count of players so far is the place of the next one: with two players it is 2.
    const int index = static_cast<int>(Controller::instance().playerInfoList.size());
    const bool windowIsFree = PlayerWindow::at(index) != nullptr;
    // A phone that has joined once takes no second place.
    if (!windowIsFree || std::ranges::count(joined, press.sender) > 0) return;

    joined.push_back(press.sender);
    PlayerWindow::join(PlayerInfo::PHONE);
    if (const auto slot = slotOf(press.sender)) {
        // Relies on the join pages being numbered in a row: index 2 gets the second page after
        // JoinedFirst.
        press.bridge.sendPage(press.sender, Page{static_cast<int>(Page::JoinedFirst) + index});
        reassignDevice(*slot, index);
    }
}

void getReady(const PhonePress& press) {
    PlayerWindow* window = windowOf(press.sender);
    // The phone moves on only if the window accepts the press.
    if (window && window->clickGo()) press.bridge.sendPage(press.sender, Page::Ready);
}

void pickLevel(int number) {
    Controller& game = Controller::instance();
    if (game.playerInfoList.empty()) return;
    // A level that is still running keeps its number, or winning it now would unlock the wrong one.
    if (!game.level) game.selectedLevel = number;
    BrimoraGame::transition().doTween([&game, number] {
        // Checked again, since the players may have gone between the press and the covered screen.
        if (game.playerInfoList.empty()) return;
        endAnyGame();
        // Only now that the old level has ended may its number be replaced.
        game.selectedLevel = number;
        BrimoraGame::timeline().replay("game");
        Score::set(0);
    });
}

Action inGame(void (*operation)()) {
    return [operation](const PhonePress&) {
        if (Controller::instance().level) operation();
    };
}

void restart() {
    Controller::requestRestart();
    BrimoraGame::stage().dispatchEvent(Padora::AT_GAME);
}

void quit() {
    Controller::requestQuit();
    CogAPI::dispatchEvent(ApiEvent::MENU_CLOSE);
}

void resume() {
    Controller::closePopup();
    BrimoraGame::stage().dispatchEvent(Padora::AT_GAME);
    CogAPI::dispatchEvent(ApiEvent::MENU_CLOSE);
}

void goOn() {
    // The popup closes at once, while the campaign goes on only under cover.
    Controller::closePopup();
    BrimoraGame::transition().doTween(Controller::continueCampaign);
}

void submitFromGame(const PhonePress& press) {
    BrimoraGame::stage().dispatchEvent(Padora::AT_SUBMIT_SCORES);
    // goTo only builds the action, so it is called here with the press.
    goTo("submit_score")(press);
}

// All that a phone can reach. The arrows of its help pages and the two buttons of its pad call nothing.
auto makeHandlers() {
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, Handler, std::less<>> handlers{
        {"btn_tap", {UP, goTo("main_menu")}},
        {"btn_play", {UP, goTo("player_select")}},
        {"btn_scores", {UP, goTo("view_scores")}},
        {"btn_help", {UP, goTo("help")}},
        {"btn_credits", {UP, goTo("credits")}},
        {"btn_back_to_menu", {UP, goTo("main_menu")}},
        {"btn_back", {UP, goTo("main_menu")}},
        {"btn_goto_submit", {UP, goTo("submit_score")}},
        {"btn_scores_prev", {UP, onBoard(&HighScoreBoard::shiftScoresPrev)}},
        {"btn_scores_next", {UP, onBoard(&HighScoreBoard::shiftScoresNext)}},
        {"btn_join", {UP, join}},
        {"btn_skins_prev", {DOWN, inOwnWindow(&PlayerWindow::arrowPrev)}},
        {"btn_skins_next", {DOWN, inOwnWindow(&PlayerWindow::arrowNext)}},
        {"btn_go", {DOWN, getReady}},
        {"btn_restart_ingame", {EVERY_STATE, inGame(restart)}},
        {"btn_back_to_menu_ingame", {UP, inGame(quit)}},
        {"btn_goto_submit_ingame", {EVERY_STATE, submitFromGame}},
        {"btn_cont_ingame", {EVERY_STATE, inGame(resume)}},
        {"btn_next_ingame", {UP, inGame(goOn)}},
    };
    // The finale has no button.
    for (int level = 1; level < BrimoraGame::total_levels; ++level)
        handlers["lvl_" + std::to_string(level)] = {UP, [level](const PhonePress&) { pickLevel(level); }};
    return handlers;
}

}  // namespace

void callButtonHandler(std::string_view name, std::string_view state, const PhonePress& press) {
    static const auto handlers = makeHandlers();

    const auto found = handlers.find(name);
    // Presses during start-up are dropped, not kept for later.
    if (found == handlers.end() || isStartingUp()) return;
    const auto& [actsOn, action] = found->second;
    if (actsOn == EVERY_STATE || actsOn == state) action(press);
}

}  // namespace gelatrix
