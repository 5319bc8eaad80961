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

}  // namespace
}  // namespace gelatrix
