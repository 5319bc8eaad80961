/*
 * Drives a stage frame by frame and checks how it hands out keys, pointer and touch events, timers
 * and tweens. Each target writes down the pointer events it hears, so a test compares whole
 * sequences, and an extra, missing or misplaced event fails it. Input is given between frames, and
 * step lets the frames pass. The last test needs no stage and pins the random generator's first
 * number.
 */
#include <gmock/gmock.h>

#include "platform/display/fill.hpp"
#include "support/test_platform.hpp"

namespace gelatrix {
namespace {

using namespace std::chrono_literals;
using enum PointerEvent;
using testing::ElementsAre;

struct StageRules : testing::Test, TestPlatform {
    struct Target : Container {
        std::vector<PointerEvent> heard;
        void onPointer(PointerEvent event) override { heard.push_back(event); }
    };

    // The fill child gives the target its area: 10 by 10 pixels from x, so x = 20 covers 20 to 30.
    // Of two targets at one place, the one added later lies on top.
    Target& addTarget(double x) {
        Target& target = stage.addChild(std::make_shared<Target>());
        target.addChild(std::make_shared<Fill>(Rect{0, 0, 10, 10}, 0));
        target.x = x;
        target.takesPointer = true;
        return target;
    }
};

TEST_F(StageRules, AKeyTappedBetweenFramesIsDownForOneFrame) {
    bool down = false;
    std::vector<bool> seen;
    const Listener listeners[] = {stage.keyDown.connect([&](auto) { down = true; }),
                                  stage.keyUp.connect([&](auto) { down = false; }),
                                  stage.enterFrame.connect([&] { seen.push_back(down); })};
    // Both calls come before the first frame, yet that frame must still see the key down; the
    // release shows only in the second.
    stage.pressKey(KeyCode::Space);
    stage.releaseKey(KeyCode::Space);
    step(2);
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(StageRules, ThePointerReachesTheTopmostVisibleUnmaskedTarget) {
    Target& under = addTarget(0);
    Target& over = addTarget(0);
    // This hidden target lies above the other two, so if it could be hit, neither of them would
    // hear anything.
    addTarget(0).visible = false;
    // The mask leaves only x 0 to 5 of the upper target, so a point at 2 hits it and one at 7
    // falls through to the lower.
    over.mask = Rect{0, 0, 5, 10};

    stage.pressPointer({2, 2});
    stage.releasePointer({7, 2});
    stage.pressPointer({7, 2});
    stage.releasePointer({7, 2});
    EXPECT_THAT(over.heard, ElementsAre(Over, Press, Out, ReleaseOutside));
    EXPECT_THAT(under.heard, ElementsAre(Over, Release, Press, Release, Click));
}

TEST_F(StageRules, EachFingerHasItsOwnTargetAndTheFirstIsThePointer) {
    Target& left = addTarget(0);
    Target& right = addTarget(20);
    stage.beginTouch(1, {5, 5});
    stage.beginTouch(2, {25, 5});
    // At 50 the finger is off the target, which ends at 30. Ending the touch back at 25 brings no
    // TouchEnd, since the finger had already left.
    stage.moveTouch(2, {50, 5});
    stage.endTouch(2, {25, 5});
    stage.endTouch(1, {5, 5});
    EXPECT_THAT(left.heard, ElementsAre(TouchBegin, Over, Press, TouchEnd, Release, Click, Out));
    EXPECT_THAT(right.heard, ElementsAre(TouchBegin, TouchOut));
}

TEST_F(StageRules, TimersFollowTheClockAndDieWithTheirListener) {
    int fired = 0;
    const Listener kept = stage.after(1200ms, [&] { ++fired; });
    stage.after(10ms, [&] { fired += 100; }).reset();
    // After 35 frames the 1200 ms are not yet over, after 45 they are, so a frame must last
    // between about 27 and 34 ms.
    step(35);
    EXPECT_EQ(fired, 0);
    step(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(StageRules, TweensCountFrames) {
    Target& target = addTarget(0);
    bool complete = false;
    stage.tweens.add(
        target, {.frames = 3, .delay = 2, .alpha = 0, .hideAtZeroAlpha = true, .onComplete = [&] { complete = true; }});
    // Two frames of delay leave alpha at 1, frames three and four fade it part-way, and frame
    // five, the third of the tween, hides the target and calls onComplete.
    step(2);
    EXPECT_EQ(target.alpha, 1);
    step(2);
    EXPECT_TRUE(target.alpha < 1 && target.visible && !complete);
    step();
    EXPECT_TRUE(!target.visible && complete);
}

TEST(Random, GivesTheSameNumbersEverywhere) {
    Random random(0);
    // The shift by 11 leaves 53 bits, as many as a double holds exactly, and the scale brings them
    // below 1, here to about 0.883. Nothing is rounded, so an exact comparison is right.
    EXPECT_EQ(random.next(), static_cast<double>(0xE220A8397B1DCDAF >> 11) * 0x1p-53);
}

}  // namespace
}  // namespace gelatrix
