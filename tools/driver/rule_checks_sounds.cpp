#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "driver/rule_checks.hpp"
#include "world/controller.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

// An effect that starts again within this many frames of itself, in a later frame, is a fault, unless its rules ask
// for it. Several objects may ask for one effect in the same frame: that counts as one start.
constexpr long EFFECT_GAP = 4;

}  // namespace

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
