/*
 * Keeps progress and the two sound switches in stores named after the game: one for the switches,
 * and one for each slot with its list of unlocked levels. Stores are opened anew for each read or
 * write. The sound manager starts from the saved switches, and its signals write later changes
 * back.
 */
#include "game/brimora_game.hpp"

#include <fmt/core.h>

namespace gelatrix {
namespace {

constexpr const char* MUSIC_KEY = "musicon";
constexpr const char* SFX_KEY = "sfxon";
constexpr const char* UNLOCKED_KEY = "levels_unlocked";

Store settingsStore(Platform& platform) {
    return platform.stores.open(fmt::format("so_{}", BrimoraGame::game_id));
}

Store slotStore(Platform& platform, int slot) {
    return platform.stores.open(fmt::format("so_{}{}", BrimoraGame::game_id, slot), {{UNLOCKED_KEY, Store::Numbers{}}});
}

bool readSwitch(Platform& platform, const char* key) {
    // A switch that was not saved yet counts as on.
    return settingsStore(platform).get<bool>(key).value_or(true);
}

Listener saveSwitch(Platform& platform, const char* key, Signal<bool>& switched) {
    return switched.connect([&platform, key](bool on) {
        Store store = settingsStore(platform);
        store.set(key, on);
        store.flush();
    });
}

}  // namespace

// The sound manager takes a reference to the registry, and the two listeners connect to the sound
// manager's signals, so the header must declare the members in this order.
BrimoraGame::BrimoraGame(Platform& platform)
    : platform_(platform),
      registry(platform.mixer, platform.stage.enterFrame),
      soundManager(platform.mixer, platform.stage.enterFrame, registry, readSwitch(platform, MUSIC_KEY),
                   readSwitch(platform, SFX_KEY)),
      savingMusic(saveSwitch(platform, MUSIC_KEY, soundManager.musicSwitched)),
      savingSfx(saveSwitch(platform, SFX_KEY, soundManager.sfxSwitched)) {
    registry.sfx = readSwitch(platform, SFX_KEY);
    // Damaged progress is set aside, and said, as the game starts rather than when the level select first reads it.
    slotStore(platform, 1);
}

// Has to run before timeline() or transition(), which dereference these pointers.
void BrimoraGame::init(Clip& timeline, Transition& transition) {
    instance().timeline_ = &timeline;
    instance().transition_ = &transition;
}

Store BrimoraGame::getSharedObject(int slot) {
    return slotStore(platform(), slot);
}

bool BrimoraGame::isUnlockedIn(const Store& slotStore, int level) {
    const auto unlocked = slotStore.get<Store::Numbers>(UNLOCKED_KEY).value_or(Store::Numbers{});
    // Level n stands at index n - 1. A level beyond the list, or an entry with no value or 0, is
    // locked; level 1 is open whatever the list says.
    return level == 1 || (level > 1 && level <= std::ssize(unlocked) && unlocked[level - 1].value_or(0) != 0);
}

bool BrimoraGame::getLevelUnlocked(int level, int slot) {
    return level == 1 || isUnlockedIn(getSharedObject(slot), level);
}

void BrimoraGame::setLevelUnlocked(int level, int slot) {
    Store store = getSharedObject(slot);
    auto unlocked = store.get<Store::Numbers>(UNLOCKED_KEY).value_or(Store::Numbers{1});
    // The list grows but does not shrink: unlocking level 5 in a list of one entry makes five, and
    // levels 2 to 4 stay locked. The level must be at least 1.
    unlocked.resize(std::max<std::size_t>(unlocked.size(), level));
    unlocked[level - 1] = 1;
    store.set(UNLOCKED_KEY, std::move(unlocked));
    store.flush();
}

bool BrimoraGame::music() {
    return readSwitch(platform(), MUSIC_KEY);
}

bool BrimoraGame::sfx() {
    return readSwitch(platform(), SFX_KEY);
}

}  // namespace gelatrix
