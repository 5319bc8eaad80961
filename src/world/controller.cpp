/*
 * Runs a game on one shared instance behind static calls. startGame sets up the keys, the popup
 * and a level, then connects the frame loop; endGame takes down the level and the loop. Restarting
 * and moving on both pass through replaceLevel, which tears the old level down before it builds
 * the next. The request methods close the popup and leave the rest to a transition, so the level
 * may have gone by the time they act.
 */
#include "world/controller.hpp"

#include "api/cog_api.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "platform/log.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/hud/ingame_popup.hpp"
#include "world/hud/message_overlay.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

// The colour of each world's outer edge, which goes on past a level that is smaller than the view.
constexpr Color SURROUNDS[] = {0xF6FEFE, 0x1AA6B7, 0x485983, 0x4A3270, 0x8A5C40, 0xC45A45, 0x241B55};
constexpr int LEVELS_PER_WORLD = 6;

Color surroundOf(int level) {
    // Levels count from 1, so 1 to 6 give index 0 and 7 gives 1. Level 43 would give 7, one past
    // the end, and is held at 6.
    return SURROUNDS[std::clamp((level - 1) / LEVELS_PER_WORLD, 0, static_cast<int>(std::size(SURROUNDS)) - 1)];
}

}  // namespace

int PlayerInfo::totalPadoraPlayers() {
    return static_cast<int>(std::ranges::count(Controller::instance().playerInfoList, PHONE, &PlayerInfo::keyMap));
}

Controller::Controller() = default;
Controller::~Controller() = default;

void Controller::startGame(Container& holder) {
    Controller& self = instance();
    if (!Key::isReady()) {
        // The first player joins together with the key setup, so a later start that finds the keys
        // ready leaves the list of players as it is.
        Key::init(BrimoraGame::stage());
        self.playerInfoList.push_back({.keyMap = 0});
    }
    self.contentHolder = weak(holder);
    self.popup =
        BrimoraGame::platform().art.make<IngamePopup>("IngamePopup", weak(BrimoraGame::timeline().child("popups")));
    self.startLevel();
    // Connected last, since loop uses the level and the popup without checking that they exist.
    self.looping = BrimoraGame::stage().enterFrame.connect([&self] { self.loop(); });
    BrimoraGame::stage().dispatchEvent("Main_Game_Loaded");
}

void Controller::startLevel() {
    restarted = false;
    content = std::make_shared<Container>();
    if (const auto holder = contentHolder.lock()) holder->addChildAt(content, 0);
    CogAPI::setMode("game");
    BrimoraGame::sound_manager().playMusic(SoundManager::GAME);
    level = std::make_unique<Level>(levelXML ? *levelXML : Levels::getLevel(selectedLevel), *content);
    level->surround = surroundOf(selectedLevel);
}

void Controller::endLevel() {
    if (level) {
        // The level was built on a reference to the content, so it goes first.
        level.reset();
        closePopup();
        MessageOverlay::clear();
        std::exchange(content, nullptr)->removeFromParent();
    }
    BrimoraGame::stage().dispatchEvent("End_Game");
}

void Controller::replaceLevel(int number) {
    if (!level) return;
    BrimoraGame::stage().dispatchEvent(Padora::AT_GAME);
    selectedLevel = number;
    endLevel();
    startLevel();
    BrimoraGame::stage().dispatchEvent("Game_Play_Loaded");
}

void Controller::restartLevel() {
    instance().replaceLevel(instance().selectedLevel);
}

void Controller::nextLevel() {
    instance().replaceLevel(instance().selectedLevel + 1);
}

void Controller::continueCampaign() {
    if (!instance().level) return;
    if (instance().selectedLevel < BrimoraGame::total_levels) return nextLevel();
    endGame();
    BrimoraGame::showScreen("congrats");
}

void Controller::endGame() {
    instance().endLevel();
    CogAPI::setMode("menu");
    instance().looping.reset();
    BrimoraGame::stage().dispatchEvent("Back_To_Start");
}

void Controller::closePopup() {
    if (instance().popup) instance().popup->close();
}

void Controller::requestRestart() {
    closePopup();
    BrimoraGame::transition().doTween([] {
        // The level may have ended before the transition gets here; then the score is kept too.
        if (!instance().level) return;
        restartLevel();
        Score::set(0);
    });
}

void Controller::requestQuit() {
    closePopup();
    BrimoraGame::transition().doTween([] {
        endGame();
        BrimoraGame::showScreen("title_screen");
    });
}

void Controller::loop() {
    if (!isPaused()) level->update();
    // The exchange runs only while R is down, so holding it asks for one restart. It stands
    // outside the pause check, so R works in a paused game, and the pause is lifted for the new
    // level.
    if (Key::isDown(Key::R) && !std::exchange(restarted, true)) {
        CogAPI::dispatchEvent(ApiEvent::MENU_CLOSE);
        gamePaused = false;
        requestRestart();
    }
    popup->advance();
}

bool Controller::isPaused() {
    const Controller& self = instance();
    if (self.gamePaused) return true;
    if (!self.popup || !self.popup->isOpen()) return false;
    const std::string& type = self.popup->popupType();
    if (type == "paused" || type == "failed") return true;
    return self.level && self.level->shownHint && (type == "help" || type.starts_with("hint"));
}

void Controller::controllerDisconnectedPause() {
    Controller& self = instance();
    if (!self.level) return BrimoraGame::transition().doTween("title_screen");
    trace("disconnected");
    // A second loss while the game is still paused quits it instead of pausing again.
    if (std::exchange(self.gamePaused, false)) return requestQuit();

    CogAPI::dispatchEvent(ApiEvent::MENU_OPEN);
    self.gamePaused = true;
    self.missingDevice = -1;
    BrimoraGame::stage().dispatchEvent(Padora::AT_DISCONNECTED);
    for (int slot = 0; slot < std::ssize(self.playerInfoList); ++slot) {
        // Phones lost in slots 1 and 2 leave 2 here, as the last match wins; with no match it
        // stays -1.
        if (self.playerInfoList[slot].keyMap == PlayerInfo::PHONE && !Padora::instance().devices[slot])
            self.missingDevice = slot;
    }
}

void Controller::controllerConnectedUnpause() {
    instance().gamePaused = false;
    CogAPI::dispatchEvent(ApiEvent::MENU_CLOSE);
}

}  // namespace gelatrix
