/*
 * Runs one reusable window whose timeline goes from CLOSED through the opening to OPEN and on to a
 * last frame. open() fills in the inner clip for the given type, close() lets the timeline run on,
 * and advance() takes the window off the screen at its end. The buttons are bound to their art by
 * name and act through Controller and the game's transition.
 */
#include "world/hud/ingame_popup.hpp"

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/simple_button.hpp"
#include "game/transition.hpp"
#include "ui/text_box.hpp"
#include "util/global.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

// Hidden while there is no score to submit.
class SubmitScoreButton final : public SimpleButton {
public:
    // Decided once, when the button is made.
    explicit SubmitScoreButton(const Art& art) : SimpleButton(art) { visible = Score::value() != 0; }

    void onClick() override {
        BrimoraGame::transition().doTween([] {
            if (Controller::instance().level) Controller::endGame();
            BrimoraGame::showScreen("submit_score");
        });
    }
};

}  // namespace

void IngamePopup::bindButtons(ArtLibrary& art) {
    art.bind<SimpleButton>("NextLevelButton", [] {
        Controller::closePopup();
        BrimoraGame::transition().doTween(Controller::continueCampaign);
    });
    art.bind<SimpleButton>("RestartLevelButton", Controller::requestRestart);
    art.bind<SimpleButton>("EndGameButton", Controller::requestQuit);
    for (const char* name : {"ContinueGameButton1", "ContinueGameButton2"}) {
        art.bind<SimpleButton>(name, [] {
            Controller::closePopup();
            BrimoraGame::stage().dispatchEvent(Padora::AT_GAME);
        });
    }
    art.bind<SubmitScoreButton>("IngameSubmitScoreButton");
    art.bind<SubmitScoreButton>("CongratulationsSubmitScoreButton");
}

IngamePopup::IngamePopup(const Art& art, std::weak_ptr<Container> holder) : Clip(art), holder(std::move(holder)) {
    moveTo({VIEW_SIZE / 2.0, VIEW_SIZE / 2.0});
}

void IngamePopup::open(std::string_view type) {
    BrimoraGame::effects().stopAllSounds();
    popupType_ = type;
    // The total is fixed here and the ticker starts from zero, so reopening counts up afresh.
    actualTotalScore = Score::value();
    tickerTotalScore = 0;
    gotoAndPlay(CLOSED + 1);
    // A holder that is gone leaves the popup unattached, and one that already has a parent isn't
    // added twice. shared_from_this() needs the popup to be owned by a shared_ptr.
    if (const auto screen = holder.lock(); screen && !parent()) screen->addChild(shared_from_this());

    Clip& inner = child("inner");
    // The inner clip goes to the type's frame before its parts are looked up, and parts such as
    // the hero may be absent there.
    inner.gotoAndStop(type);
    const auto& joined = Controller::instance().playerInfoList;
    if (auto* hero = inner.findChild<Clip>("hero"); hero && !joined.empty()) hero->gotoAndStop(joined[0].flavor + 1);
    if (type == "help") showKeys(inner);
    if (type == "multiplayer" || type == "draw") showStandings(inner, type == "multiplayer");
}

void IngamePopup::close() {
    // A close during the opening or the closing does nothing.
    if (currentFrame() == OPEN) play();
}

void IngamePopup::frameScript() {
    spaceEnabled = currentFrame() == OPEN;
}

void IngamePopup::advance() {
    if (!isOpen()) return;
    // Back at CLOSED with an empty type, it is ready for the next open().
    if (onLastFrame()) {
        removeFromParent();
        gotoAndStop(CLOSED);
        popupType_.clear();
        return;
    }
    const Clip& inner = child("inner");
    if (spaceEnabled && Key::isReady() && Key::isDown(KeyCode::Space)) spacePressed(inner);
    if (currentFrame() >= OPEN) countScore(inner);
}

void IngamePopup::spacePressed(const Clip& inner) {
    for (const auto& object : inner.children()) {
        auto* button = dynamic_cast<SimpleButton*>(object.get());
        if (!button || !button->name.starts_with("default")) continue;
        // Cleared before the click, since the click may itself close the popup.
        spaceEnabled = false;
        return button->onClick();
    }
}

void IngamePopup::countScore(const Clip& inner) {
    constexpr int POINTS_A_FRAME = 147;
    auto* total = inner.findChild<TextBox>("totalScore");
    if (!total || tickerTotalScore >= actualTotalScore) return;
    // A total of 500 shows 147, 294, 441 and then 500; the minimum keeps it from overshooting.
    tickerTotalScore = std::min(tickerTotalScore + POINTS_A_FRAME, actualTotalScore);
    total->setText(Global::zeroes(tickerTotalScore, 8));
}

void IngamePopup::showKeys(const Clip& inner) {
    const auto& joined = Controller::instance().playerInfoList;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        Clip& keys = inner.child("keys" + std::to_string(slot + 1));
        keys.visible = slot < joined.size();
        if (keys.visible) keys.gotoAndStop(joined[slot].keyMap + 1);
        if (joined.size() == 1) keys.x = 0;
    }
}

void IngamePopup::showStandings(const Clip& inner, bool withWinner) {
    // Where the pictures of two and of three players stand; four stand as the art has them.
    static const std::map<std::size_t, std::vector<double>> PLACES{{2, {-36, 42}}, {3, {-73, 2, 79}}};
    constexpr double SCORE_OFFSET = -26;

    const Controller& game = Controller::instance();
    // Callers must have a level loaded that has a top scorer, in a draw too.
    const Player& winner = *game.level->topScorer();
    if (auto* title = inner.findChild<TextBox>("title")) title->setText(std::string(winner.flavor.name) + " wins!");

    const auto places = PLACES.find(game.playerInfoList.size());
    for (int slot = 0; slot < Padora::SLOTS; ++slot) {
        Clip& image = inner.child("slotImage" + std::to_string(slot + 1));
        auto& wins = inner.child<TextBox>("slotScore" + std::to_string(slot + 1));
        image.visible = wins.visible = slot < std::ssize(game.playerInfoList);
        if (!image.visible) continue;

        // Player numbers start at 1 and slots at 0.
        const bool crowned = withWinner && slot == winner.number - 1;
        // The crowned pictures follow the plain ones: flavor 2 is frame 3, or 3 plus the number of
        // flavors with a crown.
        image.gotoAndStop(game.playerInfoList[slot].flavor + 1 + (crowned ? static_cast<int>(FLAVORS.size()) : 0));
        wins.setText(std::to_string(game.playerWins[slot]));
        if (places == PLACES.end()) continue;
        // The score follows its picture: with two players the second stands at 42 and its score at
        // 16.
        image.x = places->second[slot];
        wins.x = image.x + SCORE_OFFSET;
    }
}

}  // namespace gelatrix
