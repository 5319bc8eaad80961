#pragma once

#include "platform/display/clip.hpp"
#include "world/cell.hpp"

namespace gelatrix {

class Collectible;
class IceTile;
class Level;
class Player;
class Surface;
struct Tile;
class Walker;

// An object of the maze: a clip that the level updates, sorts into its row and draws with its shadow.
class Renderable : public Clip {
public:
    Renderable(const Art& art, Level& level, Cell cell) : Clip(art), level(level), cell(cell) {}

    Level& level;
    Cell cell;           // during a step, the cell being entered
    bool roams = false;  // it is among the level's roamers, so its cell must change through `setCell`
    bool dead = false;

    bool above = false;                   // drawn after the next row
    bool below = false;                   // drawn before every row
    bool tall = false;                    // drawn after others of the same y
    bool aboveOtherObjectOnTile = false;  // counts as one row lower
    double altitude = 0;                  // lifts the object, and not its shadow

    // One frame, for an object in the level's active list.
    virtual void update() {}

    void setCell(Cell destination);
    Tile& getTileUnderneath() const;
    Tile& getRelativeTile(Direction direction, int distance = 1) const;
    // Whether something is nearer than `reach` pixels along both axes.
    bool isWithin(double reach, const Renderable& other) const {
        return std::abs(other.x - x) < reach && std::abs(other.y - y) < reach;
    }

    // A shadow is drawn at twice the size of its art, centred on `shadowLocal`.
    Point shadowLocal{TILE_SIZE / 2.0, TILE_SIZE / 2.0};
    std::shared_ptr<Clip> shadowMC;  // drawn in the shadow's place, at its own size
    void setShadow(std::string_view shadowClass);
    void setShadow(std::string_view shadowClass, Point anchor);
    Point shadowSize() const;
    void removeShadow() { shadow = nullptr; }
    void fadeInShadow() { shadowTarget = 1; }
    void fadeOutShadow() { shadowTarget = 0; }
    void hideShadow() { shadowAlpha = shadowTarget = 0; }
    void showShadow() { shadowAlpha = shadowTarget = 1; }
    void updateShadowAlpha();

    // In fast mode it is drawn from one still bitmap that its whole class shares.
    void setFastRender() { fast = true; }
    void setSlowRender() { fast = false; }
    bool isFastRender() const { return fast; }
    // Removes the near-white of that bitmap.
    void makeTransparent() { keyed = true; }

    // The painter's origin is that of the world.
    virtual void render(const Painter& painter) const;
    // Draws something that drifts by the view, as a duck's feathers do: moved from the view's corner by half the
    // world's offset in it, rounded down, and then posed, so that its own scale applies to that half offset too.
    void renderExtra2(const Painter& painter, const DisplayObject& object) const;
    void renderShadow(const Painter& painter) const;
    // Makes the shared bitmaps that drawing it needs, if they are not made yet.
    void prepareStills() const;
    virtual int drawingRow() const { return Cell::containing(position()).y + aboveOtherObjectOnTile; }

    // What the rules ask of every occupant on every frame, without the cost of a dynamic_cast.
    virtual Walker* asWalker() { return nullptr; }
    virtual Player* asPlayer() { return nullptr; }
    virtual IceTile* asIce() { return nullptr; }
    virtual Collectible* asFruit() { return nullptr; }

protected:
    // A cue of its clips acts for it, as its update does.
    bool hearCue(std::string_view cue) override;

private:
    const Surface& stillLook() const;

    const Symbol* shadow = nullptr;
    double shadowAlpha = 1;
    double shadowTarget = 1;
    bool fast = false;
    bool keyed = false;
    mutable const Surface* still = nullptr;
};

}  // namespace gelatrix
