#pragma once

#include <optional>

#include "platform/display/container.hpp"
#include "platform/facade.hpp"
#include "world/cell.hpp"
#include "world/flavors.hpp"
#include "world/level_document.hpp"

namespace gelatrix {

class IngamePopup;
class Level;

// A joined player.
struct PlayerInfo {
    static constexpr int PHONE = -1;

    int keyMap = PHONE;  // or keyboard set 0 or 1
    int flavor = 0;

    static int totalPadoraPlayers();
};

// Runs a game: builds and tears down its levels, steps them, pauses them and restarts them.
class Controller : public Facade<Controller> {
public:
    Controller();
    ~Controller();

    std::vector<PlayerInfo> playerInfoList;  // in slot order
    std::array<bool, 4> keyControlSelected{};
    int nPadoraConnected = 0;
    int missingDevice = -1;  // the slot whose phone was lost

    int selectedLevel = 1;
    std::optional<LevelDocument> levelXML;  // played in place of every built-in level
    std::array<int, 4> playerWins{};
    int lastWinner = 0;
    bool gamePaused = false;

    // Makes the item "avatar", whose code lies in a higher layer.
    std::function<void(Level&, Cell)> placeAvatarGift;

    std::unique_ptr<Level> level;        // none between games
    std::shared_ptr<IngamePopup> popup;  // none before the first game

    // Starts the selected level, in `holder`.
    static void startGame(Container& holder);
    static void endGame();

    // These do nothing unless a game is running.
    static void restartLevel();
    static void nextLevel();
    // The next level or, after the last, the congratulations.
    static void continueCampaign();

    // Each closes the popup, and acts once the transition has covered the screen. A restart costs the running score.
    static void requestRestart();
    static void requestQuit();

    static void closePopup();
    static bool isPaused();

    // For a phone controller that is lost, and comes back.
    static void controllerDisconnectedPause();
    static void controllerConnectedUnpause();

private:
    void startLevel();
    void endLevel();
    void replaceLevel(int number);
    void loop();

    std::weak_ptr<Container> contentHolder;
    std::shared_ptr<Container> content;  // the level's view and heads-up display
    Listener looping;
    bool restarted = false;  // R has been heard, and is ignored until the level starts again
};

}  // namespace gelatrix
