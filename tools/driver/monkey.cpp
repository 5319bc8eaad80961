/*
 * Drives the game at random, frame by frame, from one seeded stream of draws. Before each frame a
 * round of independent chances may press keys, click, touch, resize the stage, drop the focus,
 * start a level or clear a wave; then the game runs the frame and its screen is counted. Since all
 * chances share the stream, adding, removing or moving a draw changes everything after it for a
 * given seed.
 */
#include "driver/monkey.hpp"

#include "api/cog_api.hpp"
#include "app/framing.hpp"
#include "game/brimora_game.hpp"
#include "util/key.hpp"
#include "world/controller.hpp"
#include "world/fruit/collectible.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

// A hidden object hides its whole subtree, so the walk stops there.
void collectTargets(DisplayObject& object, std::vector<DisplayObject*>& targets) {
    if (!object.visible) return;
    if (object.takesPointer) targets.push_back(&object);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) collectTargets(*child, targets);
    }
}

class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game(game), stage(game.stage()), random(seed) {}

    void meddle() {
        mashKeys(game, random);
        if (oneIn(40)) tapAnyKey();
        if (oneIn(game.field("screen") == "game" ? 90 : 8)) game.click(anyPlace());
        if (oneIn(30)) stage.movePointer(anyPlace());
        if (oneIn(60)) useAFinger();
        // A stopped frame rate stands for lost focus. Focus goes about once in 700 frames and has
        // one chance in 10 per frame to return, so a pause lasts about ten frames.
        if (oneIn(stage.frameRate > 0 ? 700 : 10)) (stage.frameRate > 0 ? stage.deactivated : stage.activated).emit();
        if (oneIn(3000)) stage.setVisibleArea(frameStage(240 + random.below(1600), 240 + random.below(1600)));
        if (oneIn(1200)) jumpIntoALevel();
        if (oneIn(250)) clearAWave();
        if (oneIn(100)) game.picture();
    }

private:
    bool oneIn(int count) { return random.below(count) == 0; }

    // As often as not, on something that answers the pointer.
    Point anyPlace() {
        std::vector<DisplayObject*> targets;
        if (oneIn(2)) collectTargets(stage, targets);
        // Without targets the point falls anywhere in the visible area, and `below` is not asked
        // for a number under zero.
        const DisplayObject* target =
            targets.empty() ? nullptr : targets[random.below(static_cast<int>(targets.size()))];
        const Rect area = target ? target->toStage() * target->bounds() : stage.visibleArea();
        return {area.x + random.next() * area.width, area.y + random.next() * area.height};
    }

    void tapAnyKey() {
        const KeyCode key = oneIn(5) ? KeyCode::Backspace : static_cast<KeyCode>('A' + random.below(26));
        stage.pressKey(key);
        stage.releaseKey(key);
    }

    void useAFinger() {
        const int finger = random.below(3);
        // Finger and action are drawn apart, so a move or an end can come for a finger that never
        // touched down.
        const auto action = std::array{&Stage::beginTouch, &Stage::moveTouch, &Stage::endTouch}[random.below(3)];
        (stage.*action)(finger, anyPlace());
    }

    // The game itself never starts a level under the open menu.
    void jumpIntoALevel() {
        if (CogAPI::isOpen()) return;
        game.players = 1 + random.below(2);
        game.start(1 + random.below(BrimoraGame::total_levels));
    }

    Driver& game;
    Stage& stage;
    Random random;
};

}  // namespace

void mashKeys(Driver& game, Random& random) {
    const KeyCode key = Key::custom[random.below(Key::custom.size())];
    // Releases outnumber presses three to one: with ten keys, a held key is let go after about 13
    // calls.
    if (random.below(4) == 0) game.stage().pressKey(key);
    else game.stage().releaseKey(key);
}

void clearAWave() {
    const auto& level = Controller::instance().level;
    if (!level || level->players.empty()) return;
    for (const auto& object : level->activeArray) {
        Collectible* fruit = object->asFruit();
        if (!fruit || !fruit->visible) continue;
        // Each fruit is taken as its own catch takes it, in its update.
        level->updating = fruit;
        fruit->collect(*level->players.front());
        level->updating = nullptr;
    }
}

std::map<std::string, int> runMonkey(Driver& game, int frames, std::uint64_t seed,
                                     std::function<void(const std::string&)> onBreach) {
    Monkey monkey(game, seed);
    game.checkRules(std::move(onBreach));
    std::map<std::string, int> framesOnScreen;
    for (int frame = 0; frame < frames; ++frame) {
        monkey.meddle();
        game.wait();
        // Read after the wait, so a frame that changes screens counts for the new one.
        ++framesOnScreen[game.field("screen")];
    }
    return framesOnScreen;
}

}  // namespace gelatrix
