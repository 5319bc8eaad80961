/*
 * Builds a layer of display objects in the given container once, then refreshes it from the level:
 * update() redoes scores and clock, while the badges change just when showWave() is called. The
 * score boxes belong to the game's timeline and not to the layer, so they outlive the Hud.
 */
#include "world/hud/hud.hpp"

#include "game/brimora_game.hpp"
#include "ui/text_box.hpp"
#include "util/global.hpp"
#include "world/fruit/collectible.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr Point FIRST_BADGE{54, 514};
constexpr double BADGE_SPACING = 48;
constexpr int CLOCK_SECONDS = 121;

class LevelView final : public DisplayObject {
public:
    // The mask cuts off whatever the level draws beyond the square view.
    explicit LevelView(const Level& level) : level(level) { mask = bounds(); }

    Rect bounds() const override { return {0, 0, VIEW_SIZE, VIEW_SIZE}; }
    void paint(const Painter& painter) const override { level.render(painter.translated(level.viewOffset)); }

private:
    const Level& level;
};

}  // namespace

Hud::Hud(const Level& level, Container& content) : level(level) {
    layer->addChild(std::make_shared<LevelView>(level));
    indicatorPanel = &layer->addChild(level.art.make("IndicatorPanel"));
    Clip& tray = layer->addChild(level.art.make("BadgeTray"));
    tray.moveTo(FIRST_BADGE);
    for (int kind = 0; kind < std::ssize(COLLECTIBLE_ORDER); ++kind) {
        // Kinds without a living fruit get no badge, so each badge stores its kind; its place in
        // the row doesn't tell it.
        if (!level.anyAliveCollectibles(kind)) continue;
        Clip& badge = layer->addChild(level.art.make("CollectibleIndicator"));
        // Uses the count before this badge is added: the first stands at x 54, the second at 102,
        // the third at 150.
        badge.moveTo(FIRST_BADGE + Point{BADGE_SPACING * static_cast<double>(collectibleIndicators.size()), 0});
        collectibleIndicators.push_back({kind, badge});
        tray.gotoAndStop(static_cast<int>(collectibleIndicators.size()));
    }
    tray.visible = !collectibleIndicators.empty();
    content.addChild(layer);
    showWave();
    update();
}

Hud::~Hud() {
    layer->removeFromParent();
}

void Hud::showWave() {
    for (const auto& [kind, badge] : collectibleIndicators) {
        // With wave 1 running, kind 0 shows Apple2 and kind 1 shows Coconut1.
        badge.gotoAndStop(std::string(COLLECTIBLE_ORDER[kind]) + (kind < level.currentCollectibleNumber ? "2" : "1"));
        badge.child("window").visible = kind == level.currentCollectibleNumber;
        if (kind == level.currentCollectibleNumber) layer->bringToFront(badge);
    }
}

void Hud::update() {
    updateScores();
    updateClock();
}

void Hud::updateScores() {
    static constexpr std::array BOXES{"score1", "score2", "score3", "score4"};
    const Clip& scoreTime = BrimoraGame::timeline().child("scoreTime");
    for (std::size_t i = 0; i < BOXES.size(); ++i) {
        Clip& box = scoreTime.child(BOXES[i]);
        box.visible = i < level.players.size();
        if (!box.visible) continue;
        const Player& player = *level.players[i];
        // The pointer difference needs flavor to refer into FLAVORS itself; index 0 gives frame 1.
        box.gotoAndStop(static_cast<int>(&player.flavor - FLAVORS.data()) + 1);
        box.child<TextBox>("score").setText(Global::zeroes(player.score.value(), 4));
    }
}

void Hud::updateClock() {
    const int played = level.ended ? level.endFrameNumber : level.frameNumber;
    // Rounded down and held at zero: frame 0 shows 02:01, frame 1 already 02:00.
    const int seconds = std::max(CLOCK_SECONDS * FRAME_RATE - played, 0) / FRAME_RATE;
    indicatorPanel->child<TextBox>("timeMinutes").setText(Global::zeroes(seconds / 60, 2));
    indicatorPanel->child<TextBox>("timeSeconds").setText(Global::zeroes(seconds % 60, 2));
    if (level.ended && !level.won) indicatorPanel->child("timer").stop();
}

}  // namespace gelatrix
