#pragma once

#include <array>
#include <string_view>

namespace gelatrix {

struct Flavor {
    std::string_view name;
    std::string_view artClass;
    int colour;  // the frame of the light that a ship shows for its rider
};

inline constexpr std::array<Flavor, 8> FLAVORS{{
    {"Vanilla", "PlayerVanilla", 1},
    {"Strawberry", "PlayerStrawberry", 3},
    {"Chocolate", "PlayerChocolate", 2},
    {"Sorbet", "PlayerSorbet", 4},
    {"Mint choc chip", "PlayerMintChocChip", 5},
    {"Bubble Gum", "PlayerBubbleGum", 6},
    {"Licorice", "PlayerLicorice", 7},
    {"Smokey Bacon", "PlayerSmokeyBacon", 8},
}};

}  // namespace gelatrix
