#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

// The kinds of fruit, in the order of their waves. The art class of each is "Collectible" and its name.
inline constexpr std::array<std::string_view, 21> COLLECTIBLE_ORDER{
    "Apple",     "Coconut", "Peach",   "Pomegranate", "Chilli",     "Carrot",     "CactusFruit",
    "Blueberry", "Coffee",  "Bananas", "Cherries",    "Grapes",     "Kiwi",       "Lemon",
    "Orange",    "Avocado", "Pear",    "Pineapple",   "Strawberry", "Watermelon", "DragonFruit"};

// Its place in that order; -1 for anything else.
constexpr int fruitKind(std::string_view name) {
    const auto found = std::find(COLLECTIBLE_ORDER.begin(), COLLECTIBLE_ORDER.end(), name);
    return found == COLLECTIBLE_ORDER.end() ? -1 : static_cast<int>(found - COLLECTIBLE_ORDER.begin());
}

// The count of the level's blueberry cycle at which they split.
constexpr int BLUEBERRIES_SPLIT = 260;

// A fruit: hidden until its wave, then taken by the first player that starts into its cell.
class Collectible : public StaticObject {
public:
    // One that starts above the ground claims no cell.
    Collectible(const Art& art, Level& level, Cell cell, double height = 0);

    const int kind;
    bool collected = false;

    void appear();
    void collect(Player& player);

    // What it is to others.
    virtual bool isInTheWay() const { return visible; }
    virtual bool meltsIce() const { return false; }
    virtual void onPowerPad() {}

    void update() override;
    Collectible* asFruit() final { return this; }

protected:
    virtual void catchCheck();
    virtual void setFrame();
    virtual void finishAppearAnimation() { appearing = false; }
    virtual void playPickUp();
    virtual int points() const { return 50; }
    bool onCue(std::string_view cue) override;

    // The living real player who has claimed its cell.
    Player* playerOnTile() const;

    // Shows the look of appearing or of having been taken, if either applies. Returns whether it did.
    bool showComingOrGoing();
    void showCollect();
    bool isFrozen() const;
    bool isBeamedUp() const { return beamCollectedTimer > 0; }

    void claimTile();
    void releaseTile();

    bool appearing = true;

private:
    int beamCollectedTimer = 0;
};

}  // namespace gelatrix
