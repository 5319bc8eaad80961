#include "driver/monkey.hpp"

#include <gmock/gmock.h>

namespace gelatrix {
namespace {

struct Monkey : testing::TestWithParam<const char*> {};

TEST_P(Monkey, GetsAboutWithoutBreakingAnything) {
    Driver game({.platform = GetParam(), .phoneMode = GetParam() == std::string_view("desktop")});
    EXPECT_GE(runMonkey(game, 15'000, 1).size(), 6U) << "it saw too few screens to prove much";
}

INSTANTIATE_TEST_SUITE_P(Platforms, Monkey, testing::Values("desktop", "android", "ios"));

// On this course, on level 31, the cactus shoves a boot that has just come down, and stands where the boot was; the
// boot then treads on the spot between its hops facing the cactus, and that step put it on its new cell's anchor, 15 px
// in one frame, where it should slide there at its pace.
TEST(Monkey, SeesABootShovedAsItComesDownSlideToItsCell) {
    Driver game({.platform = "android"});
    EXPECT_NO_THROW(runMonkey(game, 86'200, 9302));
}

}  // namespace
}  // namespace gelatrix
