#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "api/cog_api.hpp"
#include "game/brimora_game.hpp"
#include "game/transition.hpp"
#include "world/controller.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/cactus_enemy.hpp"
#include "world/enemies/deputy.hpp"
#include "world/enemies/drill_enemy.hpp"
#include "world/enemies/fly_enemy.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/enemies/projectile.hpp"
#include "world/enemies/sheriff_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/enemies/worm_enemy.hpp"
#include "world/fruit/ice_drilling_collectible.hpp"
#include "world/fruit/ice_melting_collectible.hpp"
#include "world/fruit/walking_collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/particle.hpp"

namespace gelatrix {
namespace {

// An effect that starts again within this many frames of itself, in a later frame, is a fault, unless its rules ask
// for it. Several objects may ask for one effect in the same frame: that counts as one start.
constexpr long EFFECT_GAP = 4;

bool isOnLine(double position, double offset) {
    const double cells = (position - offset) / TILE_SIZE;
    return std::abs(cells - std::round(cells)) * TILE_SIZE < 1e-6;
}

// A walker stands on its anchors (the middle of a cell's top edge), and a fruit on the corners of its cells; mid-step
// it is between two of them along one axis, so on its row or on its column.
bool isOnARowOrAColumn(const Renderable& object, bool corners) {
    const double column = corners ? 0 : TILE_SIZE / 2.0;
    return isOnLine(object.x, column) || isOnLine(object.y, 0);
}

// A walker that a cactus shoved part-way through a step goes on to the anchor of the cell it was shoved into, and
// makes up its offset across the new way as it goes, as fast as it goes along it: until it is back on the line, that
// offset is no larger than the way left to the anchor. It is as large when the shove came as a step at right angles
// to it began, and the walker goes straight across the corner to its new cell.
bool isMakingUpAShove(Renderable& object) {
    Walker* walker = object.asWalker();
    if (!walker || walker->walkedOutTimer == 0 || !walker->isMoving()) return false;
    const Point anchor = walker->cell.anchor();
    const bool horizontal = isHorizontal(walker->moveDirection);
    const double along = std::abs(horizontal ? anchor.x - object.x : anchor.y - object.y);
    const double across = std::abs(horizontal ? anchor.y - object.y : anchor.x - object.x);
    constexpr double ROUNDING = 1e-6;
    return across <= along + ROUNDING;
}

// Which walkers may leave their rows and columns, and when: each of these flies through the air.
// - The jumping enemy, from the moment it climbs until it has come down (its jump glides over a cell).
// - A falling particle while it rises out of its crater, from wherever in the crater it was launched.
// - The alien ship, which flies straight at its goal when it flies home or drops in, and its rider with it.
// - A walker shoved by a cactus while it was between two cells, until it is back on its new line.
// Everything else keeps to them: a cannon flight, the cow's and the drill's charges, the sponge's dashes, the
// snowballs, the worm under the floor, the fly above it, the boot's hops and the fruit's hops all go along one row
// or one column, and a telepad or the cherries put what they carry on an anchor at once.
bool mayLeaveItsLines(Renderable& object) {
    if (auto* jumper = dynamic_cast<FlyingEnemy*>(&object)) return jumper->isFlying();
    if (auto* particle = dynamic_cast<Particle*>(&object)) return particle->isRising();
    if (dynamic_cast<AlienShip*>(&object)) return true;
    if (Player* player = object.asPlayer(); player && player->alienShip) return true;
    return isMakingUpAShove(object);
}

bool isGoing(const IceTile& block) {
    return block.isBreaking || block.state() == IceTile::State::Melt || block.state() == IceTile::State::QuickMelt;
}

// Which walkers at altitude 0 may share a cell with a living ice block, and when:
// - a dead player, which does not own its cell, so that a ray may lay ice over it;
// - the rider of an alien ship, which hovers over the blocks with it;
// - a player in cannon flight, which smashes its way, and a player that walks into what smashed a block and took its
//   cell;
// - those that smash the block in their way and go on into its cell without waiting for it to go: a player in cannon
//   flight, the walking cactus, the sheriff's spin (not a deputy's), the drill enemy, the boot as it lands, and the
//   sponge's dash;
// - the small sponge, which hops up onto a block and soaks it up, and sits on it while it melts;
// - a snow particle that has come down and made the block on which it bursts;
// - a fly as it takes off: it gives its cell up as it starts, and rises only on the take-off's eleventh frame;
// - any walker in a block that is going and has given its cell up to what smashed it and went on through, as a
//   drill's charge does: the block no longer holds the cell, and it is walked into as an empty one;
// - a walker on whose cell, or the cell it was stepping into, a snow particle came down: its new block takes the
//   cell over from whatever held it, and the walker goes on and walks out of it (see `icedOver`).
// Flyers are above the ground and the worm below it, so they are never at altitude 0 while they pass over or under
// ice. Any other walker that stands in a block walked into it, or was left there by a block laid over it.
bool mayShareWithIce(Renderable& object, const IceTile& block, const Tile& tile) {
    if (isGoing(block) && tile.itemInside != &block) return true;
    if (Player* player = object.asPlayer()) return player->dead || player->alienShip || isGoing(block);
    if (dynamic_cast<SpongeEnemy*>(&object)) return object.aboveOtherObjectOnTile || isGoing(block);
    if (auto* particle = dynamic_cast<Particle*>(&object)) return particle->hasLanded();
    if (dynamic_cast<FlyEnemy*>(&object)) return object.currentLabel() == "TakeOff";
    const bool breaksItsWay = dynamic_cast<CactusEnemy*>(&object) || dynamic_cast<DrillEnemy*>(&object) ||
                              dynamic_cast<BootEnemy*>(&object) || dynamic_cast<Dash*>(&object) ||
                              typeid(object) == typeid(SheriffEnemy);
    return breaksItsWay && isGoing(block);
}

// A walking fruit walks out of the block that it started in, and may be frozen where it stands or as it steps; only
// the chilli, which melts its way, and the coffee, which drills its way, step into a block that is already there.
// Any fruit walks into a block that is going and has given its cell up, as walkers do: a big sponge walks off the
// block that it soaked up while the block still melts.
bool mayWalkIntoIce(Renderable& fruit, const IceTile& block, const Tile& tile) {
    if (isGoing(block) && tile.itemInside != &block) return true;
    return dynamic_cast<IceMeltingCollectible*>(&fruit) || dynamic_cast<IceDrillingCollectible*>(&fruit);
}

bool isCreature(Renderable& object) {
    if (object.dead) return false;
    if (object.asWalker()) return true;
    auto* fruit = dynamic_cast<WalkingCollectible*>(&object);
    return fruit && fruit->visible && !fruit->collected;
}

// The players, the aliens' disguises and every living walker and walking fruit.
std::vector<Renderable*> creaturesOf(Level& level) {
    std::vector<Renderable*> found;
    for (const auto& player : level.players) found.push_back(player.get());
    for (const auto& object : level.activeArray) {
        if (isCreature(*object)) found.push_back(object.get());
        if (auto* alien = dynamic_cast<AlienEnemy*>(object.get()); alien && alien->disguise())
            found.push_back(alien->disguise());
    }
    return found;
}

// On the ground: where walkers claim the cells they step into. Not the rider of an alien ship, which hovers with it,
// nor a worm under the floor, nor a falling particle, which claims no cell and bursts on whatever stands in its own.
bool isOnTheGround(Renderable& object) {
    if (!object.asWalker() || dynamic_cast<Particle*>(&object)) return false;
    if (Player* player = object.asPlayer(); player && player->alienShip) return false;
    // A worm holds its cell from the moment it bursts out, before it has climbed all the way out.
    if (auto* worm = dynamic_cast<WormEnemy*>(&object)) return !worm->isUnderground();
    return object.altitude == 0;
}

// Which walkers on the ground may be drawn more than a cell from the anchor of the cell they hold, and when:
// - the jumping enemy in its jump, which takes the cell that it lands on, two cells on, as it climbs.
// Everything else is drawn at most a step from its cell: a step starts on the anchor next to it, a telepad and a shove
// move a walker's cell one step or put it on its new anchor at once, and what holds a walker still holds its cell too.
bool mayBeDrawnFarFromItsCell(Renderable& object) {
    if (auto* jumper = dynamic_cast<FlyingEnemy*>(&object)) return jumper->isFlying();
    return false;
}

bool isLyingDeputy(Renderable& object) {
    auto* deputy = dynamic_cast<Deputy*>(&object);
    return deputy && !deputy->deputyIsDeadly();
}

bool hasStoodUpUnder(Renderable& deputy, Renderable& holder, Level& running) {
    return dynamic_cast<Deputy*>(&deputy) && running.tileGrid.getTile(deputy.cell).itemInside == &holder;
}

// An alien goes wherever its disguise goes, once it has one.
Renderable& asItShows(Renderable& object) {
    auto* alien = dynamic_cast<AlienEnemy*>(&object);
    return alien && alien->disguise() ? *alien->disguise() : object;
}

// Whether an alien's disguise on foot stands in that cell: it has walked in on whoever stood there, and squashes every
// real player in it as it comes close.
bool isDisguiseIn(Level& running, Cell cell) {
    return std::ranges::any_of(running.alienEnemyList, [&](const AlienEnemy* alien) {
        const Player* disguise = alien->disguise();
        return disguise && !disguise->dead && !disguise->alienShip && disguise->cell == cell;
    });
}

// Which two creatures on the ground may stand in one cell, and when:
// - a dead player and anything: it holds no cell of its own, and what killed it, or any walker, may step in;
// - an alien and its disguise, whose every step it follows, and so whatever may share a cell with the disguise;
// - a real player and an alien's disguise, which may walk into each other's cells: the disguise squashes the player
//   as it comes close;
// - two real players in the cell of a disguise, which walked in on the one, while the other walked in on it: a real
//   player may enter the cell of a disguise, which takes the cell as it walks in, and it squashes both as it comes
//   close;
// - a deputy lying on the floor and a player, who may walk over it until it gets up; or what stands where its sheriff
//   came down from its jump, where the sheriff leaves it as it goes on;
// - a deputy that stood up under what holds its cell, until one of them walks off: an enemy may walk in on a player who
//   stands on a lying deputy, and the deputy stands up when its time comes whatever stands on it;
// - a boot that has stomped down and whatever but another boot stepped in under it: in the air it holds no cell, and
//   it comes down where it hovered; a boot keeps out from under another that comes down, on foot as in the air;
// - a fly that comes down, rests or takes off without its cell, and whatever holds that cell: a player may walk in
//   under it while it is in the air, which kills nobody, and what kills that player steps in; and it gives its cell up
//   as it starts to take off, but rises only on the take-off's eleventh frame;
// - a walker whose cell a snow blob's new block took over, and whatever smashes the block and steps in (see
//   `icedOver`).
// Once the level has ended nothing kills a player any more, and what walks in on one crowds its cell: the checks of
// the cells stop there.
bool mayShareACell(Renderable& first, Renderable& second, Level& running,
                   const std::map<const Renderable*, Cell>& icedOver) {
    if (&asItShows(first) == &asItShows(second)) return true;
    Renderable& one = asItShows(first);
    Renderable& other = asItShows(second);
    Player* player = one.asPlayer();
    Player* otherPlayer = other.asPlayer();
    if ((player && player->dead) || (otherPlayer && otherPlayer->dead)) return true;
    if (player && otherPlayer && player->isClone() != otherPlayer->isClone()) return true;
    if (player && otherPlayer && !player->isClone() && !otherPlayer->isClone() && isDisguiseIn(running, player->cell))
        return true;
    if (hasStoodUpUnder(one, other, running) || hasStoodUpUnder(other, one, running)) return true;
    for (Renderable* it : {&one, &other}) {
        if (isLyingDeputy(*it)) return true;
        Renderable& beside = it == &one ? other : one;
        if (auto* boot = dynamic_cast<BootEnemy*>(it); boot && boot->isStomping() && !dynamic_cast<BootEnemy*>(&beside))
            return true;
        const std::string_view shown = it->currentLabel();
        const bool resting = shown == "Fall" || shown == "Tired" || shown == "TakeOff";
        if (dynamic_cast<FlyEnemy*>(it) && resting && running.tileGrid.getTile(it->cell).itemInside != it) return true;
        if (icedOver.contains(it)) return true;
    }
    return false;
}

}  // namespace

RuleChecker::RuleChecker() {
    for (auto* started : {&BrimoraGame::sound_manager().effectStarted, &BrimoraGame::effects().effectStarted})
        hearing.push_back(started->connect([this](std::string_view effect) { heard(effect); }));
    // The popups and the options menu stop every sound, and the level may go on behind a popup: a loop that its source
    // asks for on every frame, as a drill does through its charge, starts again at once. Nobody hears it twice.
    hearing.push_back(BrimoraGame::effects().loopSilenced.connect([this](std::string_view loop) {
        std::erase_if(starts, [&](const auto& entry) { return entry.first.first == loop; });
    }));
}

void RuleChecker::heard(std::string_view effect) {
    const Level* running = Controller::instance().level.get();
    const Renderable* object = running ? running->updating : nullptr;
    std::weak_ptr<const DisplayObject> source;
    if (object) source = object->weak_from_this();
    const long now = frame + 1;
    auto [entry, fresh] =
        starts.try_emplace({std::string(effect), source}, Starts{object    ? std::string(object->className())
                                                                 : running ? "the level"
                                                                           : "the screen",
                                                                 now, LONG_MIN / 2});
    Starts& at = entry->second;
    if (!fresh && at.last != now) at.before = std::exchange(at.last, now);
}

std::string RuleChecker::breach(const Renderable& object, std::string_view what) const {
    return fmt::format("frame {} (level {}, its frame {}): {} on cell ({}, {}) at ({}, {}) {}", frame, levelNumber,
                       levelFrame, object.className(), object.cell.x, object.cell.y, object.x, object.y, what);
}

std::optional<std::string> RuleChecker::check() {
    ++frame;
    Level* running = Controller::instance().level.get();
    const auto underTheMenu = checkUnderTheMenu(running);
    // A new level starts its effects afresh, from those of its first frame.
    if (running != level) {
        std::erase_if(starts, [&](const auto& entry) { return entry.second.last != frame; });
        for (auto& [key, at] : starts) at.before = LONG_MIN / 2;
        fruitCells.clear();
        iceCells.clear();
        icedOver.clear();
        iceSeen.clear();
        firstLook = true;
    }
    level = running;
    if (!running) return underTheMenu;
    levelNumber = Controller::instance().selectedLevel;
    levelFrame = running->frameNumber;
    if (underTheMenu) return underTheMenu;
    creatures = creaturesOf(*running);

    using Check = std::optional<std::string> (RuleChecker::*)(Level&);
    for (const Check each :
         {&RuleChecker::checkClaims, &RuleChecker::checkWalkers, &RuleChecker::checkIce,
          &RuleChecker::checkDrawnOnTheirCells, &RuleChecker::checkCrowding, &RuleChecker::checkPlayersCells}) {
        if (auto found = (this->*each)(*running)) return found;
    }
    return checkEffects();
}

// Nothing under the open options menu takes a key, a click or a touch, and the level under it stands still: it does
// not run on, start again, go on or end there. The menu's own entries and R close it before the transition covers
// the screen. What is allowed: a change that was under way as the menu opened, with the transition already playing,
// which carries out what was asked before. The menu holds the game from the moment it opens until it is told to close,
// not for as long as it is drawn. A level started again is told by its frame, which begins anew.
std::optional<std::string> RuleChecker::checkUnderTheMenu(const Level* running) {
    const bool wasOpen = std::exchange(menuOpen, CogAPI::isOpen() && Controller::instance().gamePaused);
    if (!menuOpen) return std::nullopt;
    if (!wasOpen) changingAsTheMenuOpened = BrimoraGame::transition().isPlaying();
    if (!wasOpen || changingAsTheMenuOpened) return std::nullopt;
    if (!running && level)
        return fmt::format("frame {}: level {} ended under the open options menu", frame, levelNumber);
    if (!running || (running == level && running->frameNumber == levelFrame)) return std::nullopt;
    return fmt::format("frame {}: level {} {} under the open options menu", frame, levelNumber,
                       running == level && running->frameNumber > levelFrame ? "ran on" : "was started again");
}

void RuleChecker::checkOrThrow() {
    if (auto found = check()) throw RuleBreach(*found);
}

std::optional<std::string> RuleChecker::checkWalkers(Level&) {
    for (Renderable* creature : creatures) {
        if (!isOnARowOrAColumn(*creature, !creature->asWalker()) && !mayLeaveItsLines(*creature))
            return breach(*creature, "is off its row and its column");
    }
    return std::nullopt;
}

std::optional<std::string> RuleChecker::checkDrawnOnTheirCells(Level&) {
    for (Renderable* creature : creatures) {
        if (!isOnTheGround(*creature) || mayBeDrawnFarFromItsCell(*creature)) continue;
        const Point anchor = creature->cell.anchor();
        const double away = std::max(std::abs(creature->x - anchor.x), std::abs(creature->y - anchor.y));
        constexpr double ROUNDING = 1e-6;
        if (away > TILE_SIZE + ROUNDING)
            return breach(*creature, fmt::format("is drawn {} px from the anchor of its cell", away));
    }
    return std::nullopt;
}

std::optional<std::string> RuleChecker::checkCrowding(Level& running) {
    if (running.ended) return std::nullopt;
    std::map<std::pair<int, int>, std::vector<Renderable*>> byCell;
    for (Renderable* creature : creatures) {
        if (isOnTheGround(*creature)) byCell[{creature->cell.x, creature->cell.y}].push_back(creature);
    }
    for (const auto& [cell, crowd] : byCell) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            for (std::size_t j = i + 1; j < crowd.size(); ++j) {
                if (!mayShareACell(*crowd[i], *crowd[j], running, icedOver))
                    return breach(*crowd[i], fmt::format("stands in one cell with {}", crowd[j]->className()));
            }
        }
    }
    return std::nullopt;
}

// A living player claims each cell as it sets out for it, and nothing may take a cell from it while it lives, save:
// - an alien's disguise, which may walk in on it, and a real player that walks in on the disguise after it (see
//   `mayShareACell`);
// - a block that a snow blob made on its cell, which takes the cell over from whatever held it (see `icedOver`);
// - anything, once the level has ended (see `mayShareACell`).
std::optional<std::string> RuleChecker::checkPlayersCells(Level& running) {
    if (running.ended) return std::nullopt;
    for (const auto& player : running.players) {
        if (player->dead || !isOnTheGround(*player) || icedOver.contains(player.get())) continue;
        Renderable* holder = running.tileGrid.getTile(player->cell).itemInside;
        if (Player* disguise = holder ? holder->asPlayer() : nullptr; disguise && disguise->isClone()) continue;
        if (holder && holder->asPlayer() && isDisguiseIn(running, player->cell)) continue;
        if (holder != player.get())
            return breach(*player, holder ? fmt::format("is alive but {} holds its cell", holder->className())
                                          : std::string("is alive but does not hold its cell"));
    }
    return std::nullopt;
}

std::optional<std::string> RuleChecker::checkIce(Level& running) {
    std::map<std::pair<int, int>, IceTile*> blocks;
    std::set<const IceTile*> blocksNow;
    // A block may fill up on a cell where another one still melts.
    std::set<std::pair<int, int>> filledUp;
    for (const auto& object : running.activeArray) {
        IceTile* block = object->asIce();
        if (!block || block->dead) continue;
        blocks[{block->cell.x, block->cell.y}] = block;
        blocksNow.insert(block);
        if (!firstLook && block->state() == IceTile::State::AddFillup && !iceSeen.contains(block))
            filledUp.insert({block->cell.x, block->cell.y});
    }
    iceSeen = std::move(blocksNow);
    firstLook = false;
    std::map<const Renderable*, Cell> cellsNow;
    for (Renderable* creature : creatures) {
        cellsNow[creature] = creature->cell;
        if (const auto iced = icedOver.find(creature); iced != icedOver.end() && iced->second != creature->cell)
            icedOver.erase(iced);
        if (filledUp.contains({creature->cell.x, creature->cell.y})) icedOver[creature] = creature->cell;
        if (creature->altitude != 0) continue;
        const auto there = blocks.find({creature->cell.x, creature->cell.y});
        if (there == blocks.end()) continue;
        if (!creature->asWalker()) {
            // A fruit breaks the rule only by setting out into a block that stood there before.
            const auto before = fruitCells.find(creature);
            const bool setOut = before != fruitCells.end() && before->second != creature->cell;
            if (setOut && iceCells.contains({creature->cell.x, creature->cell.y}) &&
                !mayWalkIntoIce(*creature, *there->second, running.tileGrid.getTile(creature->cell)))
                return breach(*creature, "walks into an ice block");
        } else if (!mayShareWithIce(*creature, *there->second, running.tileGrid.getTile(creature->cell)) &&
                   !icedOver.contains(creature)) {
            return breach(*creature, "shares its cell with an ice block");
        }
    }
    fruitCells = std::move(cellsNow);
    iceCells.clear();
    for (const auto& [cell, block] : blocks) iceCells.insert(cell);
    return std::nullopt;
}

// A cell's occupant claims it: an ice block or a wall stands on it, and a walker stands on it or is stepping into it.
// The level releases each frame what a walker left behind, and a dying block frees its cell, so after a frame no
// occupant is dead, gone from the level, or elsewhere; and a living block that no walker shares is its cell's occupant.
std::optional<std::string> RuleChecker::checkClaims(Level& running) {
    std::vector<const Renderable*> living(creatures.begin(), creatures.end());
    for (const auto* list : {&running.activeArray, &running.staticArray}) {
        for (const auto& object : *list) living.push_back(object.get());
    }
    std::ranges::sort(living);

    for (Tile& tile : running.tileGrid.list) {
        Renderable* occupant = tile.itemInside;
        if (!occupant) continue;
        const std::string where = fmt::format("holds cell ({}, {})", tile.cell.x, tile.cell.y);
        if (!std::ranges::binary_search(living, occupant))
            return fmt::format(
                "frame {} (level {}, its frame {}): cell ({}, {}) names an object that is not in the "
                "level",
                frame, levelNumber, levelFrame, tile.cell.x, tile.cell.y);
        if (occupant->dead && !occupant->asPlayer()) return breach(*occupant, "is dead but " + where);
        if ((occupant->asWalker() || occupant->asIce()) && occupant->cell != tile.cell)
            return breach(*occupant, "stands elsewhere but " + where);
    }
    for (const auto& object : running.activeArray) {
        IceTile* block = object->asIce();
        // A block that is going may have lost its cell to what smashed it and stepped in.
        if (!block || block->dead || isGoing(*block)) continue;
        Renderable* occupant = running.tileGrid.getTile(block->cell).itemInside;
        if (occupant == block || (occupant && occupant->asWalker())) continue;
        return breach(*block, occupant ? fmt::format("shares its cell with the occupant {}", occupant->className())
                                       : std::string("is not its cell's occupant"));
    }
    return std::nullopt;
}

// Which effects one source may start again within a few frames, since its rules ask for it each time:
// - "ice_wall", which a player's ray plays once for each ray, and a player may fire again as its short ray ends;
// - "ice_wall_destroy", which a block plays as it is smashed, in the update of what smashes it: a player's ray, or
//   a drill, a dash or another breaker that smashes the blocks in its way one after another;
// - "directional_tile", which a player's ray plays for each arrow tile that it meets, one in each cell of a row;
// - "cherry_transport_new", which a telepad starts again on every frame of a walker's move onto it;
// - "alien_morph_in", which an alien plays whenever it copies another player, as the nearest player changes;
// - "alien_morph_out", which an alien plays each time it shows itself again: one that has just shown itself shows its
//   disguise while the disguise fires, and shows itself at once when it then copies a player who stands still;
// - "transition", which the screen transition plays on every call, even one that only replaces the pending change
//   while it covers the screen;
// - "ice_cream_hurt", which a player plays as it dies, in the update of what kills it: one enemy may catch both
//   players a few frames apart;
// - "explosion", which a ship plays as it explodes, in the update of what blows it up: a boot blows up every ship
//   within reach in each frame that it spends between two heights on its way down, and another ship may fly into
//   reach, or be done respawning, a frame or two after the first went up.
// Every other effect belongs to one moment of its source's rules. Several sources may each start it.
std::optional<std::string> RuleChecker::checkEffects() {
    static const std::set<std::string, std::less<>> MAY_REPEAT{
        "ice_wall",       "ice_wall_destroy", "directional_tile", "cherry_transport_new",
        "alien_morph_in", "alien_morph_out",  "transition",       "ice_cream_hurt",
        "explosion"};
    for (const auto& [key, at] : starts) {
        const std::string& name = key.first;
        if (at.last == frame && at.last - at.before <= EFFECT_GAP && !MAY_REPEAT.contains(name))
            return fmt::format(
                "frame {} (level {}, its frame {}): {} starts the effect \"{}\" again {} frames after it "
                "started it",
                frame, levelNumber, levelFrame, at.source, name, at.last - at.before);
    }
    // What started nothing in the last few frames can break nothing in the next.
    std::erase_if(starts, [&](const auto& entry) { return entry.second.last < frame - EFFECT_GAP; });
    return std::nullopt;
}

}  // namespace gelatrix
