/*
 * Chooses which object to build from an art class name. Three fixed names are tried first, then
 * the tunnel sections; a tunnel joins the level as a static object, the others as active ones.
 */
#include "world/setpieces/set_pieces.hpp"

#include "world/level.hpp"
#include "world/setpieces/cannon.hpp"
#include "world/setpieces/tunnel.hpp"
#include "world/setpieces/volcano.hpp"

namespace gelatrix {

bool placeSetPiece(Level& level, std::string_view className, Cell cell) {
    if (className == "cannon") level.addActive<Cannon>(className, cell);
    else if (className == "volcano") level.addActive<Volcano>(className, cell, Particle::Matter::Lava);
    else if (className == "snow_machine") level.addActive<Volcano>(className, cell, Particle::Matter::Snow);
    else if (const Tunnel::Section* section = Tunnel::findSection(className))
        level.addStatic<Tunnel>(className, cell, *section);
    else return false;
    // Reached only when one of the branches above has built something.
    return true;
}

}  // namespace gelatrix
