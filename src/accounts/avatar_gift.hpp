#pragma once

#include "world/fruit/collectible.hpp"

namespace gelatrix {

// A present in the maze, which unlocks an avatar on the account of whoever steps on it.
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
