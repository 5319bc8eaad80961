// The level's frame, its waves and its end. level_building.cpp builds it, and level_drawing.cpp draws it.

#include "world/level.hpp"

#include <algorithm>

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/fruit/collectible.hpp"
#include "world/hud/hud.hpp"
#include "world/hud/ingame_popup.hpp"
#include "world/hud/message_overlay.hpp"
#include "world/ice_tile.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/mothership.hpp"

namespace gelatrix {
namespace {

constexpr int MESSAGE_FRAME = 30;
constexpr int HINT_FRAME = 21;
constexpr int WIN_DELAY = 50;
constexpr int FAIL_TIME = 120;
// See timeBonus(): an end at frame 2975 still earns 10 points, and one at 2976 earns none.
constexpr int BONUS_RUNS_OUT = 3025;

}  // namespace

// The order matters. Objects move first, then stale claims go, and the distance fields are renewed
// before the players act. The view is taken before the camera moves, so it holds the offset the
// camera had until then. The timers come last and see the new frame number, which is 1 after the
// first update.
void Level::update() {
    cast.advanceClips();
    playedThisFrame.clear();

    updateActiveObjects();
    tileGrid.updateBounces();
    updateShine();
    tileGrid.releaseStaleClaims();
    updateCollectibles();
    tileGrid.renewSweeps();
    if (!tileGrid.pathFound) tileGrid.findPath();
    for (const auto& player : players) {
        updating = player.get();
        player->update();
    }
    updating = nullptr;

    takeView();
    cameraUpdate();
    hud->update();

    ++frameNumber;
    showMessages();
    updateTimers();
}

void Level::updateActiveObjects() {
    // By index, since an update may append objects, which then have their turn in this same walk.
    for (std::size_t i = 0; i < activeArray.size();) {
        // This refers to the object and not to its place in the list, so it stays valid when an
        // update appends objects and the vector moves its storage.
        Renderable& object = *activeArray[i];
        if (object.dead) {
            // Only walkers leave claims on other cells, and those have been released since it died.
            object.getTileUnderneath().forget(object);
            // This uses the object's real class, while add() counts under its template argument.
            // The two agree as long as objects are added as their own class and not as a base.
            --census[typeid(object)];
            object.removeFromParent();
            // The index stays, because the next object has moved into this place: after erasing
            // index 3, the former 4 is updated as 3.
            activeArray.erase(activeArray.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            updating = &object;
            object.update();
            if (Walker* walker = object.asWalker()) walker->followShove();
            updating = nullptr;
            ++i;
        }
    }
}

void Level::removeStatic(Renderable& object) {
    // This comes first, since erasing the list's pointer may destroy the object.
    object.removeFromParent();
    std::erase_if(staticArray, [&](const auto& each) { return each.get() == &object; });
}

// The first request of a frame decides the factor, and later ones for the same effect are dropped.
void Level::playOncePerFrame(EffectName effect, double factor) {
    if (std::ranges::count(playedThisFrame, effect.text()) > 0) return;
    playedThisFrame.push_back(effect.text());
    effects.playSound(effect, factor);
}

void Level::updateShine() {
    // The old count is compared, so the first shine comes on update 41 and later gaps last 31 to
    // 120 updates. Without any ice the wait just starts again.
    if (shineTimer++ < shineTimerEnd) return;
    std::vector<IceTile*> blocks;
    for (const auto& object : activeArray) {
        if (IceTile* block = object->asIce()) blocks.push_back(block);
    }
    if (!blocks.empty()) blocks[random.below(static_cast<int>(blocks.size()))]->shine();
    shineTimer = 0;
    shineTimerEnd = 30 + random.below(90);
}

IceTile* Level::iceOn(Cell cell) const {
    for (const auto& object : activeArray) {
        if (IceTile* block = object->asIce(); block && !block->dead && block->cell == cell) return block;
    }
    return nullptr;
}

bool Level::alienStandsIn(Cell cell, const AlienEnemy* other) const {
    return std::ranges::any_of(alienEnemyList,
                               [&](const AlienEnemy* alien) { return alien != other && alien->standsIn(cell); });
}

bool Level::isCompleted() const {
    return currentCollectibleNumber >= std::ssize(COLLECTIBLE_ORDER);
}

bool Level::anyAliveCollectibles(int kind) const {
    return std::ranges::any_of(activeArray, [&](const auto& object) {
        const Collectible* fruit = object->asFruit();
        // Fruit that is collected but not yet dead no longer counts, so the next wave need not
        // wait for it to vanish.
        return fruit && fruit->kind == kind && !fruit->dead && !fruit->collected;
    });
}

void Level::showCollectiblesOfType(int kind) {
    for (const auto& object : activeArray) {
        if (Collectible* fruit = object->asFruit(); fruit && fruit->kind == kind) fruit->appear();
    }
}

void Level::updateCollectibles() {
    // Moves on by one wave at most in a frame. A kind with no fruit in the level is passed on the
    // next frame, and the check for completion keeps the index from running past the end.
    if (!isCompleted() && !anyAliveCollectibles(currentCollectibleNumber)) {
        showCollectiblesOfType(++currentCollectibleNumber);
        if (isCompleted()) sounds.playSound("endlevel");
        hud->showWave();
    }
    if (currentCollectibleNumber == fruitKind("Blueberry"))
        countSplitBlueberry = (countSplitBlueberry + 1) % (BLUEBERRIES_SPLIT + 1);
}

void Level::takeView() {
    viewOffset = {std::floor(camera.offset.x), std::floor(camera.offset.y)};
    for (const auto& object : activeArray) object->updateShadowAlpha();
}

void Level::cameraUpdate() {
    Point sum;
    int living = 0;
    for (const auto& player : players) {
        if (player->dead) continue;
        sum = sum + player->position();
        ++living;
    }
    // With nobody alive the camera gets the place of the last player killed, or no target at all,
    // which also avoids a division by zero.
    if (living > 0) camera.update(Point{sum.x / living, sum.y / living});
    else camera.update(lastPlayerKilled ? std::optional(lastPlayerKilled->position()) : std::nullopt);
}

void Level::showMessages() {
    const Controller& game = Controller::instance();
    if (frameNumber == MESSAGE_FRAME) MessageOverlay::show("Level " + std::to_string(game.selectedLevel));
    if (frameNumber != HINT_FRAME) return;

    shownHint = true;
    if (game.selectedLevel == 1 && PlayerInfo::totalPadoraPlayers() == 0) game.popup->open("help");
    if (game.selectedLevel == 16 || game.selectedLevel == 24) {
        game.popup->open(game.selectedLevel == 16 ? "hint11" : "hint10");
        BrimoraGame::stage().dispatchEvent(Padora::AT_TUTORIAL);
    }
}

void Level::updateTimers() {
    // A finished last wave takes precedence: the count towards failure stands still while winTime
    // runs, so players who die after the last fruit still win. completed() runs on the 51st such
    // frame.
    if (!ended && isCompleted()) {
        if (++winTime > WIN_DELAY) completed();
    } else if (failedTime > 0) {
        ++failedTime;
    }
    if (failedTime == FAIL_TIME && !ended) failed();
}

int Level::timeBonus() const {
    // The division drops the remainder before the multiplication, so the bonus goes in steps of
    // 10: an end at frame 1000 gives 2025 / 50 = 40, and so 400. endFrameNumber must be set
    // before.
    return std::max(BONUS_RUNS_OUT - endFrameNumber, 0) / 50 * 10;
}

Player* Level::topScorer() const {
    Player* top = players.empty() ? nullptr : players.front().get();
    int best = 0;
    for (const auto& player : players) {
        // On a tie the earlier player stays on top. If no living player has points, the first
        // player is returned, even when dead, and null if there are no players.
        if (player->dead || player->score.value() <= best) continue;
        best = player->score.value();
        top = player.get();
    }
    return top;
}

void Level::completed() {
    ended = won = true;
    endFrameNumber = frameNumber;
    Controller& game = Controller::instance();

    for (const auto& player : players) Score::add(player->score.value());
    // The time bonus is added once, however many players there are.
    if (!players.empty()) Score::add(timeBonus());

    std::string_view result = "complete";
    if (players.size() > 1) {
        const Player& top = *topScorer();
        // A dead top means that no living player has points, so the best is 0. Scores of 300, 300
        // and 100 count two at the best and make a draw; lastWinner is set even then, but no win
        // is added.
        const int best = top.dead ? 0 : top.score.value();
        const bool draw =
            std::ranges::count(players, best, [](const auto& player) { return player->score.value(); }) > 1;
        game.lastWinner = top.number - 1;
        if (!draw) ++game.playerWins[game.lastWinner];
        result = draw ? "draw" : "multiplayer";
    }

    if (players.size() > 1 || !mothership) BrimoraGame::stage().dispatchEvent(Padora::AT_LEVEL_COMPLETE);
    // A mothership takes the place of the result popup here, while the next level is unlocked
    // either way.
    if (mothership) mothership->activate();
    else game.popup->open(result);
    BrimoraGame::setLevelUnlocked(game.selectedLevel + 1);
    sounds.playMusic(SoundManager::WIN);
}

void Level::failed() {
    ended = true;
    endFrameNumber = frameNumber;
    if (!players.empty()) Score::add(players.front()->score.value());
    BrimoraGame::stage().dispatchEvent(Padora::AT_LEVEL_FAILED);
    Controller::instance().popup->open("failed");
    // The display was already updated in this frame, before the level was marked as ended, so it
    // is updated once more.
    hud->update();
    sounds.playMusic(SoundManager::LOSE);
}

}  // namespace gelatrix
