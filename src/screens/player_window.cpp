/*
 * Runs player select, where each window shows one slot of the controller's player list. Players
 * join at the end of that list, so the windows fill from the first, and a window has a player
 * exactly when its index is below the count. A join key or a phone leads to `join`, the arrows
 * change the flavor, and `clickGo` marks a window ready. When all are ready, the skins are stored
 * and a timer leads to level select. A change that may affect other windows ends in
 * `displayUpdateAll`, as locks and invitations depend on all of them.
 */
#include "screens/player_window.hpp"

#include <fmt/core.h>

#include <cstring>

#include "game/brimora_game.hpp"
#include "game/transition.hpp"
#include "screens/player_window_buttons.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"

namespace gelatrix {
namespace {

constexpr EffectName VOICES[PlayerWindow::NUMBER_OF_FLAVORS] = {
    "vanilla_voice",        "strawberry_voice", "chocolate_voice", "sorbet_voice",
    "mint_choc_chip_voice", "bubblegum_voice",  "licorice_voice",  "smokey_bacon_voice"};
constexpr double VOICE_VOLUME = 1.5;
constexpr std::chrono::milliseconds VOICE_TIME{1200};  // lets the last voice finish before the screen changes

std::vector<PlayerInfo>& players() {
    return Controller::instance().playerInfoList;
}

int playerCount() {
    return static_cast<int>(players().size());
}

// Slots whose window is not on the timeline are skipped, so callers need no null checks.
std::vector<PlayerWindow*> windows() {
    std::vector<PlayerWindow*> found;
    for (int slot = 0; slot < Padora::SLOTS; ++slot) {
        if (PlayerWindow* window = PlayerWindow::at(slot)) found.push_back(window);
    }
    return found;
}

std::string controlLabel(int keyMap) {
    return keyMap == PlayerInfo::PHONE ? "padora" : fmt::format("keys{}", keyMap + 1);
}

// The cancel button can still be pressed while the transition covers the screen, and a level needs a player.
void goToLevelSelect() {
    BrimoraGame::transition().doTween([] {
        if (playerCount() > 0) BrimoraGame::showScreen("level_select");
    });
}

}  // namespace

// The digit after "player" gives the slot, counted from 0: "player3_window" has '3' there, so its
// index is 2. Only a single digit is read.
PlayerWindow::PlayerWindow(const Art& art) : Clip(art), index(art.instanceName().at(std::strlen("player")) - '1') {
    stop();
}

PlayerWindow* PlayerWindow::at(int slot) {
    return BrimoraGame::timeline().findChild<PlayerWindow>(fmt::format("player{}_window", slot + 1));
}

void PlayerWindow::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] { checkJoinKeys(); }));
    whileOnStage(stage.addEventListener(Padora::CONTROLLER_DISCONNECTED, resetAll));
    whileOnStage(stage.addEventListener(Padora::CONTROLLER_CONNECTED, [] {
        Controller::instance().nPadoraConnected = getNumberOfPadoraConnected();
        displayUpdateAll();
    }));
    // Only the first window sends this, so that the screen is announced once and not once for each
    // window.
    if (index == 0) stage.dispatchEvent("Active_Select_Player");
    resetAll();
}

void PlayerWindow::onRemovedFromStage() {
    // Without this, a level change that is still pending could fire after the screen has been
    // left.
    timer.reset();
    if (index == 0) BrimoraGame::stage().dispatchEvent("DeActive_Select_Player");
}

int PlayerWindow::getNumberOfPadoraConnected() {
    return Padora::SLOTS - static_cast<int>(std::ranges::count(Padora::instance().devices, nullptr));
}

// Counts by slot, which works only while `devices` and the player list stay in step; `join` sees
// to that.
int PlayerWindow::getNumberOfPadoraJoined() {
    return static_cast<int>(std::ranges::count_if(windows(), [](const PlayerWindow* window) {
        return window->hasPlayer() && Padora::instance().devices[window->index];
    }));
}

int PlayerWindow::nPlayersAvailable() {
    return Controller::instance().nPadoraConnected + MAX_KEYBOARD_CONTROLS;
}

// Also serves when a phone drops out, so everyone has to join again. Pending timers are cancelled,
// as they would lead on with an empty list. `isReady` may stay set in an empty window, because
// `join` clears it for the next player.
void PlayerWindow::resetAll() {
    if (at(0)) BrimoraGame::stage().dispatchEvent(Padora::AT_JOIN);
    Controller& controller = Controller::instance();
    controller.playerInfoList.clear();
    controller.missingDevice = -1;
    controller.keyControlSelected = {};
    controller.nPadoraConnected = getNumberOfPadoraConnected();
    Padora::instance().deviceAssigned.clear();
    for (PlayerWindow* window : windows()) window->timer.reset();
    displayUpdateAll();
}

void PlayerWindow::checkJoinKeys() const {
    for (int set = 0; set < MAX_KEYBOARD_CONTROLS; ++set) {
        const bool taken = Controller::instance().keyControlSelected[set];
        // Only the first free window answers. Once it has joined a player the count has passed its
        // index, so it takes no second one, and the set is marked as taken before the next window
        // looks.
        if (!taken && playerCount() == index && Key::customDown(Key::C_ACTION[set])) join(set);
    }
}

void PlayerWindow::join(int keyMap) {
    PlayerWindow* window = at(playerCount());
    if (!window) return;

    // The entry must exist before the flavor check below, since `hasPlayer` goes by the length of
    // the list.
    players().emplace_back().keyMap = keyMap;
    window->isReady = false;
    window->checkNextFlavorAvailable();
    if (window->index == 0) BrimoraGame::stage().dispatchEvent("Player_One_Selected");
    if (window->index == 1) BrimoraGame::stage().dispatchEvent("Player_Two_Selected");

    if (keyMap != PlayerInfo::PHONE) {
        Controller::instance().keyControlSelected.at(keyMap) = true;
        // Phones that have yet to join move one slot on, so that the slots stay in step with the player list.
        auto& devices = Padora::instance().devices;
        // If a keyboard player takes slot 1 while phones A and B hold slots 0 and 1, the slots
        // become A, none, B.
        std::shift_right(devices.begin() + window->index, devices.end(), 1);
        devices[window->index] = nullptr;
    }
    displayUpdateAll();
}

bool PlayerWindow::hasPlayer() const {
    return index < playerCount();
}

int PlayerWindow::flavor() const {
    return players().at(index).flavor;
}

void PlayerWindow::updateFlavor(int flavor) {
    if (hasPlayer()) players()[index].flavor = flavor;
}

void PlayerWindow::stepFlavor(int step) {
    if (!hasPlayer()) return;
    // Adding the number of flavors keeps the remainder from going negative: with 8 of them, a step
    // of -1 from 0 gives 7.
    updateFlavor((flavor() + step + NUMBER_OF_FLAVORS) % NUMBER_OF_FLAVORS);
    displayUpdate();
}

// Players may share a flavor while they browse, so this can hold several windows. It is empty for
// a window without a player, whose flavor must not be read.
std::vector<const PlayerWindow*> PlayerWindow::rivalsForFlavor() const {
    std::vector<const PlayerWindow*> rivals;
    std::ranges::copy_if(windows(), std::back_inserter(rivals), [this](const PlayerWindow* other) {
        return other != this && hasPlayer() && other->hasPlayer() && other->flavor() == flavor();
    });
    return rivals;
}

// Ends only if some flavor is held by no other player, so there must be at least as many flavors
// as players.
void PlayerWindow::checkNextFlavorAvailable(bool upward) {
    while (!rivalsForFlavor().empty()) stepFlavor(upward ? 1 : -1);
    displayUpdate();
}

// Sharing a flavor does not lock it; it is locked once one of the others who hold it is ready.
bool PlayerWindow::isFlavorLocked() const {
    return std::ranges::any_of(rivalsForFlavor(), &PlayerWindow::isReady);
}

bool PlayerWindow::clickGo() {
    if (!hasPlayer() || isFlavorLocked()) return false;
    isReady = true;
    BrimoraGame::effects().playSound(VOICES[flavor()], VOICE_VOLUME);
    // All windows are redrawn, because this choice may now lock the same flavor for others.
    displayUpdateAll();
    if (checkAllReady()) {
        assignSkin();
        timer = stage()->after(VOICE_TIME, goToLevelSelect);
    }
    return true;
}

// Empty windows do not count, but a connected phone that has not joined holds everyone back: with
// two connected and one joined, the result is false.
bool PlayerWindow::checkAllReady() {
    return std::ranges::all_of(windows(), [](const PlayerWindow* window) {
        return !window->hasPlayer() || (window->isReady && getNumberOfPadoraConnected() == getNumberOfPadoraJoined());
    });
}

void PlayerWindow::assignSkin() {
    for (const PlayerWindow* window : windows()) {
        if (window->hasPlayer()) Padora::instance().skins[window->index] = window->flavor();
    }
}

void PlayerWindow::displayUpdateAll() {
    for (PlayerWindow* window : windows()) window->displayUpdate();
}

void PlayerWindow::displayUpdate() {
    if (hasPlayer()) showPlayer();
    else if (index < nPlayersAvailable()) showInvitation();
    else gotoAndStop("locked");
}

void PlayerWindow::showPlayer() {
    gotoAndStop("selected");
    const int keyMap = players()[index].keyMap;
    Clip& player = child("player");
    // Flavors count from 0 and frames from 1.
    player.gotoAndStop(flavor() + 1);
    player.child("character").gotoAndStop(isReady ? "Win" : "DownWalk");
    player.child("control").gotoAndStop(controlLabel(keyMap));
    const bool locked = isFlavorLocked();
    player.child("locked").visible = locked;
    // The cast is to a reference, so it throws if the holder's animation is anything but a
    // `GoButton`.
    dynamic_cast<GoButton&>(player.child("go_holder").animation()).showLock(locked);
    player.child("button_cancel").visible = keyMap != PlayerInfo::PHONE;
    player.child("arrowL").visible = player.child("arrowR").visible = keyMap != PlayerInfo::PHONE && !isReady;
}

// The free windows share out the free keyboard sets, and any that are left over ask for a phone.
void PlayerWindow::showInvitation() {
    std::vector<int> offers;
    for (int set = 0; set < MAX_KEYBOARD_CONTROLS; ++set) {
        if (!Controller::instance().keyControlSelected[set]) offers.push_back(set);
    }
    // Pads the list to one entry for each slot, so the lookup below stays in range for every free
    // window.
    offers.resize(Padora::SLOTS, PlayerInfo::PHONE);
    gotoAndStop("available");
    // Called only without a player, so the difference is never negative. If there are two sets and
    // the only player has set 0, window 1 reads entry 0 and shows "keys2", while window 2 reads
    // entry 1 and shows "padora".
    child("invitation").gotoAndStop(controlLabel(offers[index - playerCount()]));
}

}  // namespace gelatrix
