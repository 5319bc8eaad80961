#pragma once

#include "platform/facade.hpp"
#include "platform/platform.hpp"
#include "sound/sound_manager.hpp"
#include "sound/sound_manager_new.hpp"

namespace gelatrix {

class Transition;

// The game's context: its identity, the services that every screen reaches, and its saved progress and switches.
class BrimoraGame : public Facade<BrimoraGame> {
public:
    static constexpr std::string_view game_id = "gelatrix3";
    static constexpr int total_levels = 41;
    static constexpr bool time_based = false;

    explicit BrimoraGame(Platform& platform);

    // Called by the main timeline on its first frame.
    static void init(Clip& timeline, Transition& transition);

    static Platform& platform() { return instance().platform_; }
    static Stage& stage() { return platform().stage; }
    static Clip& timeline() { return *instance().timeline_; }
    static Transition& transition() { return *instance().transition_; }
    static SoundManager& sound_manager() { return instance().soundManager; }
    static SoundManager_new& effects() { return instance().registry; }

    // Goes straight to a screen of the main timeline, without the transition.
    static void showScreen(std::string_view screen) { timeline().gotoAndStop(screen); }

    static Store getSharedObject(int slot = 1);
    static bool isUnlockedIn(const Store& slotStore, int level);
    static bool getLevelUnlocked(int level, int slot = 1);
    static void setLevelUnlocked(int level, int slot = 1);

    // The saved switches. The sound manager's toggles write them.
    static bool music();
    static bool sfx();

    int slotNo = 0;  // that the phone-controller service gave this host

private:
    Platform& platform_;
    Clip* timeline_ = nullptr;
    Transition* transition_ = nullptr;
    SoundManager_new registry;
    SoundManager soundManager;
    Listener savingMusic;
    Listener savingSfx;
};

}  // namespace gelatrix
