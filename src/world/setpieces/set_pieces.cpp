#include "world/setpieces/set_pieces.hpp"

#include "world/level.hpp"
#include "world/setpieces/cannon.hpp"

namespace gelatrix {

bool placeSetPiece(Level& level, std::string_view className, Cell cell) {
    if (className == "cannon")
        level.addActive<Cannon>(className, cell);
    else
        return false;
    return true;
}

}  // namespace gelatrix
