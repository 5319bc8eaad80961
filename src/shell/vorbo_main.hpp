#pragma once

#include "shell/ad_mgr.hpp"
#include "shell/app_pause.hpp"
#include "shell/game_event.hpp"
#include "shell/more_game.hpp"

namespace gelatrix {

// The shell: the outer layer of the program, on every system. It runs the game beneath its touch keys, and the two
// talk through events on the stage alone.
class VorboMain {
public:
    // Makes the game, and returns its root.
    using GameStarter = std::function<std::shared_ptr<DisplayObject>()>;

    VorboMain(Platform& platform, Os os, ShellSettings given, const MobileServices& services,
              const GameStarter& startGame);
    VorboMain(const VorboMain&) = delete;
    VorboMain& operator=(const VorboMain&) = delete;
    // Takes the game off the stage too.
    ~VorboMain();

    OverlayState overlayState() const { return overlay.state(); }

private:
    void onConfigReply(const HttpReply& reply);
    void checkGameLive(const RemoteConfig& config);
    void showRetiredAlert();
    void startAds(const AdSettings& adSettings);

    Platform& platform;
    const Os os;
    const ShellSettings settings;
    const MobileServices services;
    Store store;

    Container& layers;
    Overlay& overlay;
    MoreGame& moreGame;

    AppPause pause;
    GameEvent gameEvent;
    std::optional<AdMgr> adMgr;  // only on a phone, once the configuration has come or failed
    Listener configRequest;
    bool alerted = false;
};

}  // namespace gelatrix
