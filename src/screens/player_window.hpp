#pragma once

#include "platform/display/clip.hpp"
#include "world/controller.hpp"

namespace gelatrix {

// One of the four windows of player select, "player1_window" to "player4_window". Players take them in the order in
// which they join, and together they build the controller's player list.
class PlayerWindow final : public Clip {
public:
    static constexpr int MAX_KEYBOARD_CONTROLS = 2;
    static constexpr int NUMBER_OF_FLAVORS = 8;

    explicit PlayerWindow(const Art& art);

    // The window of a slot (player number - 1), while player select is shown.
    static PlayerWindow* at(int slot);

    static int getNumberOfPadoraConnected();
    static int getNumberOfPadoraJoined();
    static int nPlayersAvailable();

    // Sends every player away.
    static void resetAll();
    static void displayUpdateAll();

    // Adds a player in the next free window, if there is one.
    static void join(int keyMap = PlayerInfo::PHONE);
    static bool checkAllReady();
    static void assignSkin();

    // These do nothing in a window that nobody has joined.
    void arrowNext() { stepFlavor(1); }
    void arrowPrev() { stepFlavor(-1); }
    void updateFlavor(int flavor);
    // Moves on to the first flavour that no other player holds.
    void checkNextFlavorAvailable(bool upward = true);
    // Readies the player, unless another is ready with the same flavour.
    bool clickGo();

    void displayUpdate();
    bool isFlavorLocked() const;

    const int index;
    bool isReady = false;

private:
    void onAddedToStage(Stage& stage) override;
    void onRemovedFromStage() override;

    bool hasPlayer() const;
    int flavor() const;
    std::vector<const PlayerWindow*> rivalsForFlavor() const;
    void stepFlavor(int step);
    void checkJoinKeys() const;
    void showPlayer();
    void showInvitation();

    Listener timer;
};

}  // namespace gelatrix
