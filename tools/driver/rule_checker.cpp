#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "api/cog_api.hpp"
#include "driver/rule_checks.hpp"
#include "game/brimora_game.hpp"
#include "game/transition.hpp"
#include "world/controller.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/fruit/walking_collectible.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

bool isCreature(Renderable& object) {
    if (object.dead) return false;
    if (object.asWalker()) return true;
    auto* fruit = dynamic_cast<WalkingCollectible*>(&object);
    return fruit && fruit->visible && !fruit->collected;
}

// The players, the aliens' disguises and every living walker and walking fruit.
std::vector<Renderable*> creaturesOf(Level& level) {
    std::vector<Renderable*> found;
    for (const auto& player : level.players) found.push_back(player.get());
    for (const auto& object : level.activeArray) {
        if (isCreature(*object)) found.push_back(object.get());
        if (auto* alien = dynamic_cast<AlienEnemy*>(object.get()); alien && alien->disguise())
            found.push_back(alien->disguise());
    }
    return found;
}

}  // namespace

RuleChecker::RuleChecker() {
    for (auto* started : {&BrimoraGame::sound_manager().effectStarted, &BrimoraGame::effects().effectStarted})
        hearing.push_back(started->connect([this](std::string_view effect) { heard(effect); }));
    // The popups and the options menu stop every sound, and the level may go on behind a popup: a loop that its source
    // asks for on every frame, as a drill does through its charge, starts again at once. Nobody hears it twice.
    hearing.push_back(BrimoraGame::effects().loopSilenced.connect([this](std::string_view loop) {
        std::erase_if(starts, [&](const auto& entry) { return entry.first.first == loop; });
    }));
}

std::string RuleChecker::breach(const Renderable& object, std::string_view what) const {
    return fmt::format("frame {} (level {}, its frame {}): {} on cell ({}, {}) at ({}, {}) {}", frame, levelNumber,
                       levelFrame, object.className(), object.cell.x, object.cell.y, object.x, object.y, what);
}

std::optional<std::string> RuleChecker::check() {
    auto found = checkEach();
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<std::string> RuleChecker::checkEach() {
    ++frame;
    Level* running = Controller::instance().level.get();
    // A new level starts its effects afresh, from those of its first frame.
    if (running != level) {
        std::erase_if(starts, [&](const auto& entry) { return entry.second.last != frame; });
        for (auto& [key, at] : starts) at.before = LONG_MIN / 2;
        fruitCells.clear();
        splitting.clear();
        iceCells.clear();
        icedOver.clear();
        iceSeen.clear();
        paced.clear();
        standing.clear();
        standingFrame = -1;
        firstLook = true;
    }
    const auto underTheMenu = checkUnderTheMenu(running);
    level = running;
    if (!running) return underTheMenu ? std::vector{std::move(*underTheMenu)} : std::vector<std::string>{};
    levelNumber = Controller::instance().selectedLevel;
    levelFrame = running->frameNumber;
    if (underTheMenu) return {std::move(*underTheMenu)};
    creatures = creaturesOf(*running);

    // A cell that names an object gone from the level ends the look, since the other checks would read that object.
    if (auto gone = checkOccupantsExist(*running)) return {std::move(*gone)};
    // Every other check looks at every frame, so that what each remembers of the last frame stays true after a breach,
    // and a breach is found in the frame in which it happens rather than again in each frame after it.
    std::vector<std::string> found;
    using Check = std::optional<std::string> (RuleChecker::*)(Level&);
    for (const Check each :
         {&RuleChecker::checkClaims, &RuleChecker::checkWalkers, &RuleChecker::checkIce,
          &RuleChecker::checkDrawnOnTheirCells, &RuleChecker::checkCrowding, &RuleChecker::checkPlayersCells,
          &RuleChecker::checkWorms, &RuleChecker::checkPaces, &RuleChecker::checkWalkingOnTheSpot}) {
        if (auto breach = (this->*each)(*running)) found.push_back(std::move(*breach));
    }
    if (auto breach = checkEffects()) found.push_back(std::move(*breach));
    return found;
}

// Nothing under the open options menu takes a key, a click or a touch, and the level under it stands still: it does
// not run on, start again, go on or end there. The menu's own entries and R close it before the transition covers
// the screen. What is allowed: a change that was under way as the menu opened, with the transition already playing,
// which carries out what was asked before. The menu holds the game from the moment it opens until it is told to close,
// not for as long as it is drawn. A level started again is told by its frame, which begins anew.
std::optional<std::string> RuleChecker::checkUnderTheMenu(const Level* running) {
    const bool wasOpen = std::exchange(menuOpen, CogAPI::isOpen() && Controller::instance().gamePaused);
    if (!menuOpen) return std::nullopt;
    if (!wasOpen) changingAsTheMenuOpened = BrimoraGame::transition().isPlaying();
    if (!wasOpen || changingAsTheMenuOpened) return std::nullopt;
    if (!running && level)
        return fmt::format("frame {}: level {} ended under the open options menu", frame, levelNumber);
    if (!running || (running == level && running->frameNumber == levelFrame)) return std::nullopt;
    return fmt::format("frame {}: level {} {} under the open options menu", frame, levelNumber,
                       running == level && running->frameNumber > levelFrame ? "ran on" : "was started again");
}

void RuleChecker::checkOrThrow() {
    if (auto found = check()) throw RuleBreach(*found);
}

}  // namespace gelatrix
