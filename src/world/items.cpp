/*
 * Turns the item codes of a level into objects through one table from code to function. The
 * helpers active, drawn, player and flag build those functions, each holding what its code needs,
 * and placeItem() looks a code up and runs its function on a level and a cell. The result is an
 * object in the level's active or static list, a player, or a changed flag on a tile. Codes that
 * begin with "metal_tile" are not in the table and go to placeScenery(). itemCodes() and
 * isItemCode() read the same table, so a new entry is known to both at once.
 */
#include "world/items.hpp"

#include "world/controller.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/balloon_kid.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/breaker_enemy.hpp"
#include "world/enemies/bucket_enemy.hpp"
#include "world/enemies/cactus_enemy.hpp"
#include "world/enemies/cow_enemy.hpp"
#include "world/enemies/drill_enemy.hpp"
#include "world/enemies/egg_enemy.hpp"
#include "world/enemies/fly_enemy.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/enemies/sheriff_enemy.hpp"
#include "world/enemies/simple_enemy.hpp"
#include "world/enemies/sneezing_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/enemies/worm_enemy.hpp"
#include "world/floors/campfire.hpp"
#include "world/floors/pads.hpp"
#include "world/floors/telepad.hpp"
#include "world/fruit/burrying_collectible.hpp"
#include "world/fruit/collectible.hpp"
#include "world/fruit/deadly_collectible.hpp"
#include "world/fruit/ice_drilling_collectible.hpp"
#include "world/fruit/ice_melting_collectible.hpp"
#include "world/fruit/jumping_collectible.hpp"
#include "world/fruit/scared_collectible.hpp"
#include "world/fruit/splitting_collectible.hpp"
#include "world/fruit/teleporting_collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/scenery.hpp"
#include "world/setpieces/mothership.hpp"

namespace gelatrix {
namespace {

using Maker = std::function<void(Level&, Cell)>;

// An active object of a kind and an art class, with any further arguments of its constructor.
template <class Kind>
Maker active(std::string_view artClass, auto... arguments) {
    // The captures are copies, because the function outlives this call and runs once for each cell
    // that has the code. The art class is a view, so it must come from a literal or other text
    // that lasts as long as the table. For "8", the call becomes
    // addActive<ScaredCollectible>("CollectibleKiwi", cell, 2.0).
    return [=](Level& level, Cell cell) { level.addActive<Kind>(artClass, cell, arguments...); };
}

// The same for an object that is only drawn. It goes into the static list, which Level::update()
// does not walk, so a kind that has to act on each frame belongs in active() instead.
template <class Kind>
Maker drawn(std::string_view artClass, auto... arguments) {
    return [=](Level& level, Cell cell) { level.addStatic<Kind>(artClass, cell, arguments...); };
}

// Numbers start at 1, as the markers do. A level can hold the markers of all four players whatever
// the number taking part, since addPlayer() ignores those who have not joined.
Maker player(int number) {
    return [=](Level& level, Cell cell) { level.addPlayer(cell, number); };
}

// Makes no object but sets a bool of the tile itself. The pointer to member lets one helper serve
// different flags and both values: "no_duplicate_tile" writes false to allowDuplicate, and
// "tile_tall" writes true to tall.
Maker flag(bool Tile::*member, bool value) {
    return [=](Level& level, Cell cell) { level.tileGrid.getTile(cell).*member = value; };
}

// The table is built on the first call and kept, so it does not depend on the order in which the
// globals of other files are set up. Its keys are views of literals and compare by text.
const std::map<std::string_view, Maker>& makers() {
    // Further arguments must fit what the constructor takes after art, level and cell. Codes may
    // share a class and differ just in these, as "cactus_enemy" and "cactus_enemy_2" do with 1 and
    // 2. Ice has its own function because IceTile::lay() also makes the block the occupant of its
    // tile, which addActive() alone would not do.
    static const std::map<std::string_view, Maker> MAKERS{
        {PLAYER_STARTS[0], player(1)},
        {PLAYER_STARTS[1], player(2)},
        {PLAYER_STARTS[2], player(3)},
        {PLAYER_STARTS[3], player(4)},

        // Fruit.
        {"apple", active<Collectible>("CollectibleApple")},
        {"coconut", active<Collectible>("CollectibleCoconut")},
        {"peach", active<Collectible>("CollectiblePeach")},
        {"pomegranate", active<Collectible>("CollectiblePomegranate")},
        {"3", active<Collectible>("CollectibleBananas")},
        {"4", active<Collectible>("CollectibleLemon")},
        {"5", active<Collectible>("CollectibleOrange")},
        {"6", active<Collectible>("CollectibleGrapes")},
        {"7", active<Collectible>("CollectibleWatermelon")},
        {"9", active<Collectible>("CollectibleStrawberry")},
        {"cactusfruit", active<DeadlyCollectible>("CollectibleCactusFruit")},
        {"12", active<TeleportingCollectible>("CollectibleCherries")},
        {"8", active<ScaredCollectible>("CollectibleKiwi", 2.0)},
        {"avocado", active<ScaredCollectible>("CollectibleAvocado", 5.0)},
        {"10", active<ScaredCollectible>("CollectiblePear", 6.0)},
        {"dragonfruit", active<ScaredCollectible>("CollectibleDragonFruit", 5.0, ScaredCollectible::FLYING)},
        {"blueberry", active<SplittingCollectible>("CollectibleBlueberry")},
        {"carrot", active<BurryingCollectible>("CollectibleCarrot")},
        {"chilli", active<IceMeltingCollectible>("CollectibleChilli")},
        {"coffee", active<IceDrillingCollectible>("CollectibleCoffee")},
        {"11", active<JumpingCollectible>("CollectiblePineapple")},

        // Enemies.
        {"13", active<SimpleEnemy>("SimpleEnemy1", SimpleEnemy::Manner::WallFollower, 1.5)},
        {"14", active<SimpleEnemy>("SimpleEnemy2", SimpleEnemy::Manner::Chaser, 3.0)},
        {"15", active<SimpleEnemy>("SimpleEnemy3", SimpleEnemy::Manner::Wanderer, 1.0)},
        {"16", active<SimpleEnemy>("SimpleEnemy4", SimpleEnemy::Manner::Chaser, 4.0)},
        {"20", active<FlyingEnemy>("FlyingEnemy")},
        {"fly_enemy", active<FlyEnemy>("FlyEnemy")},
        {"worm_enemy", active<WormEnemy>("WormEnemy")},
        {"cactus_enemy", active<CactusEnemy>("CactusEnemy", 1)},
        {"cactus_enemy_2", active<CactusEnemy>("CactusEnemy", 2)},
        {"balloon_kid", active<BalloonKid>("BalloonKid", 1)},
        {"balloon_kid_2", active<BalloonKid>("BalloonKid", 2)},
        {"egg_enemy", active<EggEnemy>("EggEnemy")},
        {"17", active<BreakerEnemy>("BlueBreakerEnemy", BreakerEnemy::Attack::Zap, 3.0)},
        {"18", active<BreakerEnemy>("GreenBreakerEnemy", BreakerEnemy::Attack::Pound, 3.0)},
        {"19", active<BreakerEnemy>("YellowBreakerEnemy", BreakerEnemy::Attack::Hammer, 2.0)},
        {"cow_enemy", active<CowEnemy>("CowEnemy")},
        {"drill_enemy", active<DrillEnemy>("DrillEnemy")},
        {"sheriff_enemy", active<SheriffEnemy>("SheriffEnemy", Lawman::Type::Plain)},
        {"sheriff_enemy_2", active<SheriffEnemy>("SheriffEnemyRed", Lawman::Type::Red)},
        {"alien_enemy", active<AlienEnemy>("AlienEnemy")},
        {"alien_ship", active<AlienShip>("AlienShip")},
        {"boot_enemy", active<BootEnemy>("BootEnemy")},
        {"bucket_enemy", active<BucketEnemy>("BucketEnemy", BucketEnemy::Manner::Chaser)},
        {"bucket_enemy_2", active<BucketEnemy>("BucketEnemy", BucketEnemy::Manner::Wanderer)},
        {"sponge_enemy", active<SpongeEnemy>("SpongeEnemy")},
        {"sneezing_enemy", active<SneezingEnemy>("SneezingEnemy")},

        // Floors.
        {"24", drawn<ArrowTile>("ArrowTileLeft", Direction::Left)},
        {"25", drawn<ArrowTile>("ArrowTileRight", Direction::Right)},
        {"26", drawn<ArrowTile>("ArrowTileUp", Direction::Up)},
        {"27", drawn<ArrowTile>("ArrowTileDown", Direction::Down)},
        {"28", active<Campfire>("Campfire")},
        {"29", active<FlamePad>("FlamePad")},
        {"30", drawn<InvisibleTile>("InvisibleTile")},
        {"power_pad", active<PowerPad>("PowerPad")},
        {"icefloor", active<IceFloor>("IceFloor")},
        {"telepad", active<Telepad>("Telepad")},
        {"snowflake_pad", active<SnowflakePad>("SnowflakePad")},
        {"goo_tile", active<GooTile>("GooTile")},

        // The rest.
        {"31", [](Level& level, Cell cell) { IceTile::lay(level, cell, IceTile::State::Static); }},
        {"mothership",
         [](Level& level, Cell) {
             // The position is fixed, wherever the code stands in the level, and so the cell
             // parameter has no name.
             level.addActive<Mothership>("Mothership", {2, 0});
         }},
        {"avatar", [](Level& level, Cell cell) { Controller::instance().placeAvatarGift(level, cell); }},
        {"no_duplicate_tile", flag(&Tile::allowDuplicate, false)},
        {"tile_tall", flag(&Tile::tall, true)},
    };
    return MAKERS;
}

}  // namespace

// The table is asked first and the prefix second. A code that matches neither, such as
// "border_tl", falls through without an error. Nothing here looks at what the cell already holds,
// so several codes on one cell each take effect in the order of the calls.
void placeItem(Level& level, const std::string& code, Cell cell) {
    if (const auto maker = makers().find(code); maker != makers().end()) maker->second(level, cell);
    else if (code.starts_with("metal_tile")) placeScenery(level, code, cell);
}

// The codes come in the order of the map, by text and not by number: "10" stands before "2". The
// views stay valid after the call, since they point to the literals of the table.
std::vector<std::string_view> itemCodes() {
    std::vector<std::string_view> codes;
    for (const auto& [code, maker] : makers()) codes.push_back(code);
    return codes;
}

// Accepts more than placeItem() acts on: the two border codes are valid, yet make nothing there.
// Any text after "metal_tile" passes, so a true result does not prove that placeScenery() knows
// the code. Another prefix would have to be added both here and in placeItem().
bool isItemCode(std::string_view code) {
    return makers().contains(code) || code.starts_with("metal_tile") || code == "border_tl" || code == "border_br";
}

}  // namespace gelatrix
