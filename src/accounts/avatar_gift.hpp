#pragma once

#include "world/fruit/collectible.hpp"

namespace gelatrix {

// A present in the maze, which unlocks an avatar on the account of whoever steps on it.
// The maze must run the same course whatever the service answers, and whenever. So the gift is in nobody's way, and
// is taken even while the service has it hidden, though for no points.
class BrimoraAvatarInGame final : public Collectible {
public:
    static constexpr int SIZE_5 = 5;
    static constexpr int SIZE_16 = 16;
    static constexpr int SIZE_32 = 32;
    static constexpr int SIZE_64 = 64;

    BrimoraAvatarInGame(const Art& art, Level& level, Cell cell);

    // Puts a level's gift into its cell.
    static void place(Level& level, Cell cell);

    // Throws if there is no avatar of that index.
    void avatarSetUp(bool clickable = true, int size = SIZE_16, int avatarIndex = -1);

    int index = -1;
    std::shared_ptr<Clip> display;  // none without a ticker

    bool isInTheWay() const override { return false; }
    void update() override;
    void onPointer(PointerEvent event) override;

private:
    void detect();
    void setFrame() override;
    void playPickUp() override {}
    int points() const override { return visible ? Collectible::points() : 0; }

    bool isListening = false;
    int delayCount = 0;  // above 0 while a detection is pending
};

}  // namespace gelatrix
