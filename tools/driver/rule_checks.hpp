#pragma once

// What the families of rule checks (see RuleChecker) share. Each family keeps its checks and what they allow in its
// own file: the places that walkers are drawn at, the cells that they claim, the ice, and the sounds.

namespace gelatrix {

class IceTile;
class Renderable;

// Breaking or melting: it may have given its cell up to what smashed it.
bool isGoing(const IceTile& block);
// Where walkers claim the cells that they step into.
bool isOnTheGround(Renderable& object);

}  // namespace gelatrix
