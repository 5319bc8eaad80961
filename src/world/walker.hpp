#pragma once

#include <optional>

#include "world/renderable.hpp"

namespace gelatrix {

class AlienShip;

// An object that steps from cell to cell. On the ground it claims a cell as it starts to enter it.
class Walker : public Renderable {
public:
    // Each kind claims its start cell, or not, for itself.
    Walker(const Art& art, Level& level, Cell cell);

    // A shoved walker that is busy with something else is carried to its new cell at a walker's pace.
    static constexpr double SHOVE_SPEED = 3;

    double moveSpeed = 3;
    double speedFactor = 1;                     // 2 on a power pad
    Direction moveDirection = Direction::None;  // of the step under way
    Direction lastDirection = Direction::Down;  // the facing
    std::string_view frameAction = "Stand";     // with the facing before it, the label to show
    std::vector<Cell> pathPoints;               // its patrol path, from the level file
    int walkedOutTimer = 0;                     // set to 1 when it is shoved

    bool isMoving() const { return moveDirection != Direction::None; }
    // How far it moves itself in a frame.
    double pace() const { return moveSpeed * speedFactor; }
    // On its way to the cell that it was shoved into, and not yet on its anchor.
    bool isShoved() const { return shoved; }
    // Where every step ends.
    bool isOnAnchor() const { return position() == cell.anchor(); }

    virtual bool checkWalkable(Direction direction);
    // Starts a step without asking whether it may, but for `mayStartStep`.
    virtual void walk(Direction direction);
    // No step leaves the grid, and none that a walker starts on its way after a shove takes it to a cell more than a
    // cell from where it is drawn: it is never drawn further from the cell that it holds, and so from where it kills.
    bool mayStartStep(Direction direction) const;
    // A shove, by what is coming into its cell that way: a step on or, if that cell is closed to it, back into the
    // cell of what shoves it. A cell is closed by a wall, by ice and by any other occupant but a player that its step
    // kills or that is dead, and to a walker drawn more than a cell from it, as one is on a step that it has just
    // begun away from the shove. If the way back is closed too, or it cannot be shoved now, it stays and this is
    // false.
    bool walkOutOfWall(Direction direction, const Walker* shover = nullptr);
    bool canBeShoved(Direction direction, const Walker* shover = nullptr) const;
    // Carries on with the slide of a shove to its new cell, whatever it is busy with, in a frame in which its own
    // movement did not: the level calls it after every update.
    void followShove();
    void placeOn(Cell destination);

    // What it is to others.
    virtual bool letsIn(const Player&) const { return false; }
    virtual bool killsOnEntry(const Player&) const { return false; }
    // Whether it kills a player whose cell it steps into.
    virtual bool stepKills(const Player&) const { return false; }
    virtual bool blocksWalkingField() const { return false; }
    virtual bool canJumpOver() const { return false; }
    virtual bool lightsTelepads() const { return isMoving(); }
    virtual void onPowerPad() { speedFactor = 2; }
    virtual void onShipOverhead(AlienShip&) {}

    int drawingRow() const override { return cell.y + aboveOtherObjectOnTile; }
    Walker* asWalker() final { return this; }

protected:
    // Nothing this high or higher kills a player by sharing its cell.
    static constexpr double HARMLESS_ALTITUDE = 20;

    void claimTile();
    // Claims its cell unless something else that lives holds it: a walker never takes a cell from a living player,
    // an enemy or a block, but what stands on a dead player's cell may.
    void claimTileIfFree();
    void releaseTile();
    // Returns whether a telepad under it sent it to its partner.
    bool useTelepad();

    // Moves on with the step under way, and calls `stepped` on arrival.
    void movement();
    // Not while it moves itself through the air, as the duck does over a hurdle.
    virtual bool mayBeShoved() const { return true; }
    virtual void stepped() {}

    // Shows the facing and the action; at rest, the action "Walk" faces down.
    virtual void frameControl();
    void showFacing(std::string_view action);

private:
    std::optional<Direction> shoveWay(Direction direction, const Walker* shover) const;
    bool isOpenToShove(const Tile& tile, const Walker* shover) const;
    // Whether it is drawn no more than a cell from that cell's anchor on either axis.
    bool isWithinACellOf(Cell destination) const;
    // Moves towards its cell's anchor by up to `distance` on both axes at once.
    void approachAnchor(double distance);

    Direction shownFacing = Direction::Down;
    bool shoved = false;       // and not yet on its new cell's anchor
    bool movedItself = false;  // its movement ran in this frame
};

}  // namespace gelatrix
