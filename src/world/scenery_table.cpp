/*
 * Holds the rules that say how each class of scenery blocks cells, casts its shadow and is drawn.
 * The constants at the top are shorthand for shadow anchors and footprints, and the rows combine
 * them. Rows are matched by class name and the earlier row wins, so their order is part of the
 * data. A second, smaller table lends shadows to classes that have none under their own name.
 */
#include "world/scenery_table.hpp"

namespace gelatrix {
namespace {

using enum SceneryRule::Kind;

// `W` and `H` hold the same value. Whether a width or a height is added depends on the place in
// the shadow, x first and then y. Since drawing takes the same size off again, an anchor with the
// size added fixes the shadow's left or top edge, and one without it fixes the centre.
constexpr SceneryRule::Anchor W{0, true};
constexpr SceneryRule::Anchor H{0, true};

// The art name is empty, so `castShadow` returns before setting anything. Such a piece can still
// block cells.
constexpr SceneryRule::Shadow NO_SHADOW;
// With no pixels added, the shadow's top left corner falls on the top left corner of the piece's
// bounds, whatever the size of either.
constexpr SceneryRule::Shadow OWN_SHADOW{"sh_", W, H};
// The left edge is level with the piece's position and the top edge lies 36 pixels below it.
constexpr SceneryRule::Shadow BRICK_SHADOW{"BrickBlockShadow", W, H + 36};

// Centres the shadow 18 pixels across and puts its top edge 36 pixels down. For art 20 high the
// anchor is at 56, and drawing takes off 20, which leaves 36.
constexpr SceneryRule::Shadow blockShadow(std::string_view art) {
    return {art, {18}, H + 36};
}
// As for a block, but the top edge is 10 pixels higher.
constexpr SceneryRule::Shadow pipeShadow(std::string_view art) {
    return {art, {18}, H + 26};
}

// As a tall cell this means the one the piece is placed on. A rule has to list it, because
// `tallCells` replaces nothing and adds nothing by itself.
constexpr Cell OWN{0, 0};
// A footprint runs from its first corner to its last, both included, counted from the piece's
// cell: this one covers two cells side by side.
constexpr Footprint WIDE{{0, 0}, {1, 0}};
constexpr Footprint SQUARE{{0, 0}, {1, 1}};
// A negative y is upwards, so the piece's own cell is the lower of the two.
constexpr Footprint UPRIGHT{{0, -1}, {0, 0}};
// Four cells, with the piece's own cell at the bottom left.
constexpr Footprint UPRIGHT_SQUARE{{0, -1}, {1, 0}};
// Fills the `tallWalls` place in a row. It is read only for listed footprints, so it does nothing
// in a rule without walls.
constexpr bool TALL = true;

}  // namespace

std::span<const SceneryRule> sceneryRules() {
    // The table is static because the index by class name keeps pointers to its rows. Single cases
    // must stand before the range that includes them: pipe2 takes its corner shadow from its own
    // row, and the later "pipe1..18" then serves only the numbers not yet named, such as pipe1 and
    // pipe4. A range moved above them would take their shadows away.
    static const SceneryRule RULES[] = {
        {.names =
             "Stones1..3 MeltedSnow1..12 LargeGroundHole MedGroundHole SmallGroundHole LargeSnowMound SmallSnowMound "
             "SnowSprig SnowySideLeft SnowySideRight SideSnowLeft SideSnowRight power_border_1..12 "
             "icefloor_border_1..8 snowflake_border1..12 snowflake_corner1..4 fossil shell_lil sandpatch1..20 "
             "tikifloor "
             "candy3..7 dirt_details1..6 dirt_details8..11 dirt_details_full snow_details1..3 snowset1..26 "
             "train_track1..11 leaves snowballs submerged_block twig infected_tilemap1..13 ufo_round_shape ufo18..19",
         .kind = Floor},
        {.names = "metal_tile1..10", .kind = Metal},
        {.names = "windmill_top_anim brick_wall12 brick_wall14..15", .kind = Live},
        {.names = "ufo_starfield", .kind = Starfield},

        {"StripedBlock1", blockShadow("StripedBlock1Shadow")},
        {"StripedBlock2", blockShadow("StripedBlock2Shadow")},
        {"StripedBlock3", blockShadow("StripedBlock3Shadow")},
        {"CubedLog", blockShadow("CubedLogShadow")},
        {"OneRed OneRedHole OneBlue OneBlueHole OneYellow OneYellowHole", blockShadow("OneShadow")},
        {.names = "PoleTree", .shadow = blockShadow("PoleTreeShadow"), .tallCells = {OWN}},
        {"BrickBlockBlue BrickBlockRed BrickBlockYellow", blockShadow("BrickBlockShadow")},
        {"LogsLeft", blockShadow("LogsLeftShadow")},
        {"LogsMiddle", blockShadow("LogsMiddleShadow")},
        {"LogsRight", blockShadow("LogsRightShadow")},
        {"LogsSingle", blockShadow("LogsSingleShadow")},
        {"TwoTallRed TwoTallBlue TwoTallYellow", {"TwoTallShadow", {18}, H + 72}, {{{0, 0}, {0, 1}}}},
        {"TwoRed TwoBlue TwoYellow", {"TwoShadow", {36}, H + 36}, {WIDE}},
        {"FourRed FourBlue FourYellow", {"FourShadow", {36}, H + 72}, {SQUARE}},
        {.names = "Log", .shadow = {"LogShadow", {18}, {36}}, .tallCells = {OWN}},

        {.names = "palmtree1..2 palmtree1_flipped palmtree2_flipped",
         .shadow = {"palmtree_shadow", {14}, {26}},
         .tallCells = {OWN, {-1, 0}}},
        {.names = "umbrella1..2", .shadow = {"umbrella_shadow", {18}, {24}}, .tallCells = {OWN, {-1, 0}, {1, 0}}},
        {.names = "esquimeau1..2 esquimeau1_flipped esquimeau2_flipped",
         .shadow = {"popsicletree_shadow", {18}, {41}},
         .tallCells = {OWN}},
        {"tikiblock1..2 stoneblock_face stoneblock1..3 stoneblock3_ground", {"block_shadow_new", W, H - 6}},
        {"tikiblock3", {"tikiblock_03_shadow", W, H + 72}, {SQUARE}},
        {"tikihut1..2", {"tikihut_shadow", W - 36, H}, {UPRIGHT_SQUARE}, TALL},
        {"snowcastle", {"snowcastle_shadow", W - 36, H + 36}},
        {"shell", {"shell_shadow", W - 4, H + 36}},

        {"pipe10..12 pipe16", pipeShadow("pipes_horizontal_shadow")},
        {"pipe2", pipeShadow("pipes_corner_SE_shadow")},
        {"pipe3", pipeShadow("pipes_corner_SW_shadow")},
        {"pipe6", pipeShadow("pipes_ending_DOWN_shadow")},
        {"pipe7", pipeShadow("pipes_ending_LEFT_shadow")},
        {"pipe8", pipeShadow("pipes_ending_RIGHT_shadow")},
        {"pipe1..18 engine_addon2_R engine_addon2_L", NO_SHADOW},
        {"engine", {"engine_shadow", W, H + 108}, {{{0, 0}, {1, 2}}}},
        {"engine_addon1_R", {"engine_addon01_R_shadow", W, H + 36}},
        {"engine_addon1_L", {"engine_addon01_L_shadow", W, H + 36}},
        {"power_prop", {"power_prop_shadow", {36}, H + 72}, {SQUARE}, TALL},
        {"silo silo_flipped", {"silo_shadow", W, H + 72}, {SQUARE}, TALL},

        {"glx3_block1..10 glx3_block4b glx3_block16 brick_wall1..8 brick_wall5_2..3 brick_wall6_2..3 brick_wall7_2..3 "
         "brick_wall8_2..3",
         BRICK_SHADOW},
        {"glx3_block17..18", BRICK_SHADOW, {UPRIGHT}},
        {.names = "fence1..7", .shadow = BRICK_SHADOW, .tallCells = {OWN}},
        {"fence8..9", BRICK_SHADOW, {{{0, -2}, {0, 0}}}, TALL},
        {"glx3_block21", {"FourShadow", W, H + 72}, {SQUARE}},
        {"brick_wall10", {"FourShadow", W, H + 72}, {{{0, -1}, {1, 1}}}},

        {"cactus1..5 casino_sign glx3_sign1 candyblock7..10", OWN_SHADOW, {WIDE}},
        {"vegas_sign", OWN_SHADOW, {{{0, 0}, {8, 0}}}},
        {"snowman_troll ox_skull chips candy8 dirt_details7", OWN_SHADOW, {SQUARE}},
        {"big_ice1..2 mine_big", OWN_SHADOW, {{{0, 0}, {3, 2}}}},
        {"mine_small", OWN_SHADOW, {{{0, 0}, {2, 1}}}},
        {"slot_machine", OWN_SHADOW, {UPRIGHT_SQUARE}},
        {"windmill", OWN_SHADOW, {{{0, -2}, {1, 0}}, {{3, -2}, {4, 0}}}},
        {"alien_sign1..3 glx3_tree1..2 glx3_umbrella glx3_sign2..3 candy_cart candy1..2 dice1..3 candyblock1..6",
         OWN_SHADOW},

        {"glx3_block11..15 glx3_block19..20 glx3_pipe plants ufo1..17 ufo_obj1..2 ufo_obj8", NO_SHADOW},
        {.names = "fence10", .tallCells = {OWN}},
        {"ufo_obj7", NO_SHADOW, {{{0, 0}, {2, 1}}}},
        {"ufo_obj9", NO_SHADOW, {{{1, -2}, {1, 0}}}},
        {"ufo_obj10", NO_SHADOW, {{{0, -1}, {2, -1}}}},
        {"brick_wall9", NO_SHADOW, {UPRIGHT}},
    };
    return RULES;
}

// Asked only when the library has no "sh_" art under the class's own name. So cactus2, lacking
// one, is given the shadow of cactus1. The views point to string literals and stay valid after the
// return.
std::string_view borrowedShadow(std::string_view className) {
    static constexpr std::pair<std::string_view, std::string_view> BORROWED[] = {
        {"alien_sign1", "sh_alien_sign"},   {"alien_sign2", "sh_alien_sign"},  {"alien_sign3", "sh_alien_sign"},
        {"big_ice1", "sh_big_ice"},         {"big_ice2", "sh_big_ice"},        {"cactus2", "sh_cactus1"},
        {"cactus4", "sh_cactus3"},          {"candy2", "sh_candy1"},           {"candyblock3", "sh_candyblock2"},
        {"candyblock4", "sh_candyblock2"},  {"candyblock8", "sh_candyblock7"}, {"candyblock9", "sh_candyblock7"},
        {"candyblock10", "sh_candyblock7"},
    };
    for (const auto& [borrower, shadow] : BORROWED) {
        if (borrower == className) return shadow;
    }
    // An empty name makes `castShadow` leave the piece without a shadow.
    return {};
}

}  // namespace gelatrix
