/*
 * Checks what the shell puts around the game: the touch keys, the mask and backdrop, and the pause
 * when the focus goes. Events sent by the game choose the overlay's state, which decides the keys
 * on show; pressing one sends a key through the stage, where the TouchKeys fixture listens. The
 * painting tests read single pixels, and the last test follows volume and frame rate through stops
 * and returns.
 */
#include "shell_rig.hpp"

#include <fmt/core.h>

#include "platform/host/presenter.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members depend on their order: the game starts first, then its stage is taken, and the set
// of held keys exists before the listeners that fill it. Starting another run within a test would
// leave the references behind.
struct TouchKeys : ShellTest {
    ShellRun& game = start();
    Stage& stage = game.stage;
    std::set<KeyCode> held;
    Listener downs = stage.keyDown.connect([this](KeyCode key) { held.insert(key); });
    Listener ups = stage.keyUp.connect([this](KeyCode key) { held.erase(key); });

    int state() const { return static_cast<int>(game.shell.overlayState()); }
    bool isLit(std::string_view key) const { return game.find(key)->asClip()->currentLabel() == "held"; }

    void expectKeys(const std::map<std::string, KeyCode>& keys) {
        for (const auto& [name, code] : keys) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(game.find(name));
            // A key must be on show in full, and no part of it may cover the game's view.
            EXPECT_TRUE(stage.visibleArea().contains(game.areaOf(name)));
            EXPECT_TRUE(GAME_VIEW.intersected(game.areaOf(name)).empty());
            stage.pressPointer(game.at(name));
            EXPECT_THAT(held, ElementsAre(code));
            // Lets go in the middle of the game, away from the key, which must come up all the
            // same within a frame.
            stage.releasePointer({275, 275});
            game.step();
            EXPECT_THAT(held, IsEmpty());
        }
    }
};

TEST_F(TouchKeys, FollowTheGamesEvents) {
    // One run goes through the whole story, so each state depends on what came before.
    // Main_Game_Loaded gives 7 at first, 6 once Player_One_Selected has been sent, and 7 again
    // after Player_Two_Selected. Both spellings, Back_To_Start and Back_ToStart, lead back to 2.
    EXPECT_EQ(state(), 2);
    const std::pair<const char*, int> story[]{
        {"Main_Game_Loaded", 7},
        {"Back_To_Start", 2},
        {"Active_Select_Player", 3},
        {"Player_One_Selected", 4},
        {"DeActive_Select_Player", 5},
        {"Main_Game_Loaded", 6},
        {"Next_Level", 6},
        {"End_Game", 2},
        {"Game_Play_Loaded", 6},
        {"Player_Two_Selected", 5},
        {"Main_Game_Loaded", 7},
        {"Player_One_Selected_v1", 7},
        {"Game_Play_Loaded", 6},
        {"Back_ToStart", 2},
    };
    for (const auto& [event, expected] : story) {
        game.send({event});
        EXPECT_EQ(state(), expected) << "after " << event;
    }
}

TEST_F(TouchKeys, SendTheirKeysFromOutsideTheMazeInAnyWindow) {
    using enum KeyCode;
    for (const Point window : {Point{1600, 900}, {930, 550}, {800, 800}, {550, 780}, {400, 1600}, {3000, 600}}) {
        SCOPED_TRACE(testing::Message() << window.x << " by " << window.y);
        stage.setVisibleArea(frameStage(window.x, window.y));
        // The last window left the overlay on its switched keys; this event brings back the
        // player-select ones.
        game.send({"Active_Select_Player"});
        expectKeys({{"spaceVituarlButton", Space}});
        game.send({"Player_One_Selected"});
        expectKeys({{"qVituarlButton", Q}});
        game.send({"Player_Two_Selected", "Main_Game_Loaded"});
        expectKeys({{"upButton", Up},
                    {"downButton", Down},
                    {"leftButton", Left},
                    {"rightButton", Right},
                    {"spaceButton", Space}});
        game.click(game.at("switchButton"));
        expectKeys({{"wButton", W}, {"sButton", S}, {"aButton", A}, {"dButton", D}, {"qButton", Q}});
    }
}

TEST_F(TouchKeys, AreHeldByEachFingerUntilItLiftsOrSlidesOff) {
    game.send({"Player_One_Selected", "Main_Game_Loaded"});
    stage.beginTouch(1, game.at("upButton"));
    stage.beginTouch(2, game.at("spaceButton"));
    game.step();
    // The set is sorted by key code, so the order here is not that of the touches.
    EXPECT_THAT(held, ElementsAre(KeyCode::Space, KeyCode::Up));
    EXPECT_TRUE(isLit("upButton"));

    stage.moveTouch(1, {275, 275});
    EXPECT_THAT(held, ElementsAre(KeyCode::Space));
    EXPECT_FALSE(isLit("upButton"));

    stage.beginTouch(3, game.at("upButton"));
    // The first finger began on this key but slid off before the third came down, so its lifting
    // must not release Up.
    stage.endTouch(1, {275, 275});
    stage.endTouch(2, game.at("spaceButton"));
    game.step();
    EXPECT_THAT(held, ElementsAre(KeyCode::Up)) << "the finger that left the key let go for the one that is on it";
}

TEST_F(TouchKeys, LetGoWhenTheyVanish) {
    game.send({"Main_Game_Loaded"});
    stage.beginTouch(1, game.at("leftButton"));
    stage.beginTouch(2, game.at("switchButton"));
    game.step();
    // The switch replaces the arrows while a finger still rests on one. That finger has not
    // lifted, so the key must be released because it vanished.
    EXPECT_EQ(state(), 8);
    EXPECT_THAT(held, IsEmpty());

    stage.endTouch(1, {});
    stage.endTouch(2, {});
    stage.beginTouch(1, game.at("switch2Button"));
    // A second switch from the same finger would end at 8 again.
    EXPECT_EQ(state(), 7) << "one finger, reported as a touch and as the pointer, must switch once";
}

TEST_F(ShellTest, MasksTheGameAndRepaintsNothingOfItsOwnOnAQuietFrame) {
    start().send({"Main_Game_Loaded"});
    Canvas canvas;
    canvas.update(run->stage);
    // These two points lie on either side of the view's left edge at x = 0: the white of the game
    // must stop there.
    EXPECT_EQ(canvas.picture().pixelAt({1, 45}), 0xFFFFFFFF);
    EXPECT_NE(canvas.picture().pixelAt({-1, 45}), 0xFFFFFFFF);
    run->step();
    // The first update painted everything, so a frame in which nothing changed must leave no area
    // to repaint.
    EXPECT_TRUE(canvas.update(run->stage).empty());
}

// However wide or tall the window, the snowflakes go on to its edges, at its own scale.
TEST_F(ShellTest, TheBackdropReachesTheEdgesOfAWindowOfAnyShape) {
    Stage& stage = start().stage;
    for (const Point window : {Point{4000, 800}, Point{600, 3000}}) {
        SCOPED_TRACE(fmt::format("{} by {}", window.x, window.y));
        stage.setVisibleArea(frameStage(window.x, window.y));
        const Rect frame{0, 0, window.x, window.y};
        const Surface around = paintSurroundings(stage, fitInside(stage.visibleArea(), frame), frame);
        const Rect all = around.area();
        const Rect& shown = stage.visibleArea();
        // The surroundings must be larger than what the stage shows, or the samples below would
        // not lie beyond it.
        ASSERT_TRUE(all.contains(shown) && all != shown);

        // One turn of the pattern at the window's far edge, well beyond what the stage shows.
        const Point corner = window.x > window.y ? Point{all.x + 1, all.y + 1} : Point{all.x + 1, all.bottom() - 130};
        // The sample is 62 wide and 116 high. In the tall window it starts 130 above the lower
        // edge, so it ends 14 short of it.
        int background = 0;
        int flake = 0;
        for (double y = corner.y; y < corner.y + 116; ++y) {
            for (double x = corner.x; x < corner.x + 62; ++x) {
                const std::uint32_t pixel = around.pixelAt({x, y});
                ASSERT_EQ(pixel >> 24, 0xFFu) << x << ", " << y;
                (pixel == (0xFF000000 | stage.background) ? background : flake)++;
            }
        }
        // A plain fill would leave the flakes at 0, and a wrong background colour would tip the
        // second count.
        EXPECT_GT(flake, 0);
        EXPECT_GT(background, flake);
    }
}

TEST_F(ShellTest, PausesWithoutTheFocusAndRestoresTheVolumeFromBeforeTheFirstStop) {
    Stage& stage = start().stage;
    auto& volume = run->platform.mixer.globalVolume;
    volume = 0.5;
    // A return with no stop before it has no volume to restore and must leave 0.5 alone.
    stage.activated.emit();
    EXPECT_EQ(volume, 0.5);

    stage.deactivated.emit();
    // The second stop finds the volume already at 0. Were that remembered in place of 0.5, the
    // return would stay silent. A single return ends both stops.
    run->send({"Stop_Game"});
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(stage.frameRate, 0);

    stage.activated.emit();
    EXPECT_EQ(volume, 0.5);
    EXPECT_EQ(stage.frameRate, 30);
}

}  // namespace
}  // namespace gelatrix
