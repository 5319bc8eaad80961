/*
 * Runs the setup that belongs to each screen when its frame is entered, then starts its music and
 * announces it on the stage. The start goes through "prelo", which builds the options menu; when
 * that is ready, its listeners are connected and the transition leads to the title. From then on
 * the menu's events reach the static handlers, which act on the shared controller and sound
 * manager.
 */
#include "screens/main_timeline.hpp"

#include "api/cog_api.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "platform/embedded.hpp"
#include "screens/level_start_button.hpp"
#include "ui/text_box.hpp"
#include "util/global.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"

namespace gelatrix {
namespace {

// An empty event means that the screen announces nothing. Without `playsMenuMusic` the music is
// left as it is, not stopped, so the menu tune can carry on from the title into player select.
constexpr struct {
    std::string_view label;
    std::string_view event;
    bool playsMenuMusic;
} SCREENS[] = {
    {"title_screen", "", true},
    {"main_menu", Padora::AT_MENU, false},
    {"player_select", Padora::AT_JOIN, false},
    {"level_select", Padora::AT_LEVEL_SELECT, false},
    {"game", Padora::AT_GAME, false},
    {"credits", Padora::AT_CREDITS, false},
    {"congrats", Padora::AT_CONGRATS, true},
    {"view_scores", Padora::AT_VIEW_SCORES, true},
    {"submit_score", Padora::AT_SUBMIT_SCORES, true},
};

}  // namespace

MainTimeline::MainTimeline(const Art& art) : Clip(art) {
    // The shared game object is given this timeline and its transition here, before any frame
    // script uses them.
    BrimoraGame::init(*this, child<Transition>("transition"));
}

void MainTimeline::frameScript() {
    const std::string& screen = currentLabel();
    if (screen == "prelo") {
        buildOptionsMenu();
    } else if (screen == "title_screen") {
        // Undoes the hiding in `buildOptionsMenu`, so the menu's holder stays out of sight until
        // the title is reached.
        child("holder1").visible = true;
        Key::init(*stage());
    } else if (screen == "level_select") {
        initButtons();
    } else if (screen == "game") {
        Controller::startGame(child("content"));
        stage()->quality = Quality::Low;
    } else if (screen == "congrats") {
        child<TextBox>("scoreField").setText("Total Score = " + Global::zeroes(Score::value(), 8));
    }

    // This comes after the setup above, so in "game" the level has been started before its event
    // goes out. A label with no row, such as "prelo", passes through without effect.
    for (const auto& [label, event, playsMenuMusic] : SCREENS) {
        if (label != screen) continue;
        if (playsMenuMusic) BrimoraGame::sound_manager().playMusic(SoundManager::MENU);
        if (!event.empty()) stage()->dispatchEvent(event);
    }
}

// The store is opened once and lent to each button in turn. With 10 levels in total, the buttons
// looked up are "button1" to "button9".
void MainTimeline::initButtons() {
    const Store store = BrimoraGame::getSharedObject();
    // The finale has no button: it is reached only by going on from the level before it.
    for (int level = 1; level < BrimoraGame::total_levels; ++level)
        child<LevelStartButton>("button" + std::to_string(level)).init(store);
}

void MainTimeline::buildOptionsMenu() {
    CogAPI::init(child("holder1"), *embeddedFile("levels/options_menu.xml"), [this] { onOptionsMenuReady(); });
    child("holder1").visible = false;
}

// The listeners are tied to the timeline's time on the stage, and they are connected before the
// title is asked for, so the menu works as soon as it can be opened.
void MainTimeline::onOptionsMenuReady() {
    CogAPI::setMode("menu");
    whileOnStage(CogAPI::addEventListener(ApiEvent::BUTTON_PRESS, onButton));
    whileOnStage(CogAPI::addEventListener(ApiEvent::SWITCH_PRESS, onSwitch));
    whileOnStage(CogAPI::addEventListener(ApiEvent::MENU_CLOSE, onMenuClose));
    whileOnStage(CogAPI::addEventListener(ApiEvent::MENU_OPEN, onMenuOpen));
    // The switches count the other way round from the settings: state 0 is on and state 1 is off.
    CogAPI::setState("Music: ", BrimoraGame::music() ? 0 : 1);
    CogAPI::setState("Sound: ", BrimoraGame::sfx() ? 0 : 1);
    BrimoraGame::transition().doTween("title_screen");
}

// Any button closes the menu, and `onMenuClose` lifts the pause; names other than these two do
// nothing more.
void MainTimeline::onButton(const ApiEvent& event) {
    CogAPI::dispatchEvent(ApiEvent::MENU_CLOSE);
    if (event.name == "RESET") Controller::requestRestart();
    if (event.name == "QUIT") Controller::requestQuit();
}

void MainTimeline::onSwitch(const ApiEvent& event) {
    if (event.name == "SWITCH_MUSIC") BrimoraGame::sound_manager().toggleMusic();
    if (event.name == "SWITCH_SOUND") BrimoraGame::sound_manager().toggleSfx();
}

// The pause flag is set on every screen, but the event is sent only while there is a level, so
// opening the menu elsewhere does not announce a pause.
void MainTimeline::onMenuOpen(const ApiEvent&) {
    Controller::instance().gamePaused = true;
    BrimoraGame::effects().stopAllSounds();
    if (Controller::instance().level) BrimoraGame::stage().dispatchEvent(Padora::AT_PAUSE);
}

void MainTimeline::onMenuClose(const ApiEvent&) {
    Controller::instance().gamePaused = false;
    if (Controller::instance().level) BrimoraGame::stage().dispatchEvent(Padora::AT_GAME);
}

}  // namespace gelatrix
