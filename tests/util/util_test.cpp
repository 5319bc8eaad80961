/*
 * Checks small helpers for padding, sliding, tinting and number storage, then the keyboard state
 * that is fed by a stage. The keyboard tests call Key's static functions, which answer only after
 * init has been given the stage whose events they follow.
 */
#include <gtest/gtest.h>

#include "support/test_platform.hpp"
#include "util/global.hpp"
#include "util/hidden_number.hpp"
#include "util/key.hpp"
#include "util/tint.hpp"

namespace gelatrix {
namespace {

TEST(Global, PadsWithAtMost26ZerosAndNeverCuts) {
    EXPECT_EQ(Global::zeroes(7, 2), "07");
    EXPECT_EQ(Global::zeroes(0, 8), "00000000");
    EXPECT_EQ(Global::zeroes(123456, 4), "123456");
    // A width of 40 would take 39 zeros, but the padding stops at 26, which gives 27 characters.
    EXPECT_EQ(Global::zeroes(5, 40), std::string(26, '0') + "5");
}

TEST(Global, SlidesTowardsATargetWithoutPassingIt) {
    // Each row is from, target and expected, with a step of 0.1: 0.95 would reach 1.05 and stops
    // at 1, and 0.05 stops at 0.
    constexpr double CASES[][3] = {{0.5, 1, 0.6}, {0.95, 1, 1}, {0.5, 0, 0.4}, {0.05, 0, 0}, {1, 1, 1}};
    for (const auto& [from, target, expected] : CASES) EXPECT_DOUBLE_EQ(Global::slide(from, target, 0.1), expected);
}

TEST(Tint, BlendsTowardsTheColourAndLeavesAlphaAlone) {
    Container object;
    object.alpha = 0.25;
    Tint::setTint(object, 0xFF0000, 0.5);
    // At strength 0.5, the old colour keeps half its weight and red adds 255 * 0.5 = 127.5.
    EXPECT_EQ(object.colorTransform.offset, (std::array{127.5F, 0.0F, 0.0F}));
    EXPECT_EQ(object.colorTransform.multiplier, (std::array{0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(object.alpha, 0.25);
}

TEST(HiddenNumber, ReadsBackEveryValueUnderAnyMask) {
    Random random(1);
    HiddenNumber number(random, 100);
    number.add(50);
    EXPECT_EQ(number.value(), 150);
    for (int round = 0; round < 20; ++round) {
        // Zero, -1 and both ends of the int range cover all bits clear, all bits set and the sign
        // bit.
        for (const int value : {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            number.set(value);
            ASSERT_EQ(number.value(), value);
        }
    }
}

struct Keyboard : testing::Test, TestPlatform {
    Key key;
};

TEST_F(Keyboard, RefusesToAnswerBeforeItListens) {
    // Readiness is static, so this holds only if no earlier test in the process leaves Key
    // initialised.
    EXPECT_FALSE(Key::isReady());
    EXPECT_THROW(Key::isDown(Key::R), std::logic_error);
}

TEST_F(Keyboard, TellsEveryRoleOfBothSetsApart) {
    using enum KeyCode;
    const std::pair<Key::Role, std::array<KeyCode, 2>> roles[] = {{Key::C_UP, {Up, W}},
                                                                  {Key::C_DOWN, {Down, S}},
                                                                  {Key::C_LEFT, {Left, A}},
                                                                  {Key::C_RIGHT, {Right, D}},
                                                                  {Key::C_ACTION, {Space, Q}}};
    Key::init(stage);
    for (const auto& [role, keys] : roles) {
        for (const int set : {0, 1}) {
            // Earlier keys are still held down here, so a role that answered to another role's key
            // would fail before its own is pressed.
            EXPECT_FALSE(Key::customDown(role[set]));
            stage.pressKey(keys[set]);
            EXPECT_TRUE(Key::customDown(role[set]));
        }
    }
}

TEST_F(Keyboard, ReleasesAKeyWhenItGoesUpAndAllWhenTheFocusIsLost) {
    Key::init(stage);
    // Up is pressed twice, as when a held key repeats, and a single release must still clear it.
    for (const KeyCode code : {KeyCode::Up, KeyCode::Up, KeyCode::W}) stage.pressKey(code);
    step();
    stage.releaseKey(KeyCode::Up);
    EXPECT_FALSE(Key::isDown(KeyCode::Up));
    EXPECT_TRUE(Key::isDown(KeyCode::W));
    // W is still down, and no release is sent for it: losing the focus alone must clear it.
    stage.deactivated.emit();
    EXPECT_FALSE(Key::isDown(KeyCode::W));
}

}  // namespace
}  // namespace gelatrix
