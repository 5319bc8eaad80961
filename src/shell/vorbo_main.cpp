/*
 * Lays the shell's layers out on the stage around the game, then asks for the remote configuration
 * and acts on the reply. A usable reply makes the icons, settles whether this version is still
 * served and starts the ads; a failed request goes straight to the ads with the built-in ids. The
 * verdict on the version is kept in the store, so the next start can raise the alert without a new
 * reply.
 */
#include "shell/vorbo_main.hpp"

#include "platform/log.hpp"
#include "shell/surround.hpp"
#include "shell/view.hpp"

namespace gelatrix {

VorboMain::VorboMain(Platform& platform, Os os, ShellSettings given, const MobileServices& services,
                     const GameStarter& startGame)
    : platform(platform),
      os(os),
      settings(std::move(given)),
      services(services),
      store(platform.stores.open("soundMgr")),
      layers(platform.stage.addChild(std::make_shared<Container>())),
      overlay(layers.addChild(std::make_shared<Overlay>(platform.art))),
      moreGame(layers.addChild(std::make_shared<MoreGame>(platform, settings, overlay))),
      pause(platform, store),
      gameEvent(platform.stage, overlay, [this] {
          // Empty until startAds has run on a phone, so a request before then shows nothing.
          if (adMgr) adMgr->showInterstitial();
      }) {
    if (os.isMobile()) services.analytics.initialise();
    configRequest =
        platform.http.send({settings.configAddress(os)}, [this](const HttpReply& reply) { onConfigReply(reply); });
    if (store.get<bool>("isDie").value_or(false)) showRetiredAlert();

    const auto gameLoader = std::make_shared<Container>();
    gameLoader->mask = GAME_VIEW;
    gameLoader->addChild(startGame());
    // Each insertion at 0 goes beneath what is already there: the snowflakes end up at the back,
    // then the game, the overlay and the icons.
    layers.addChildAt(gameLoader, 0);
    layers.addChildAt(std::make_shared<Surround>(platform.art), 0);
    overlay.show(OverlayState::Menus);
}

VorboMain::~VorboMain() {
    layers.removeFromParent();
}

// A document that lacks what one step needs ends the handling there.
void VorboMain::onConfigReply(const HttpReply& reply) {
    if (!reply.ok()) {
        trace("zimaTag there is no configuration");
        return startAds({.ids = settings.builtInAdIds});
    }
    const auto config = RemoteConfig::parse(reply.body);
    if (!config) return trace("zimaTag the configuration is not JSON");
    if (!moreGame.makeIcons(*config)) return trace("zimaTag the configuration lacks what its icons need");
    checkGameLive(*config);
    if (config->ads) startAds(*config->ads);
}

void VorboMain::checkGameLive(const RemoteConfig& config) {
    // Any difference between the two ids retires this version; there is no ordering of versions.
    const bool retired = config.bundleID != settings.applicationId;
    trace("zimaTag the live version is " + config.bundleID);
    // Written on both outcomes, so a matching id clears an earlier verdict.
    store.set("isDie", retired);
    if (retired) store.set("appID", config.bundleID);
    store.flush();
    if (retired) showRetiredAlert();
}

void VorboMain::showRetiredAlert() {
    // Its only button ends the program, so one that has been raised is still up.
    if (std::exchange(alerted, true)) return;
    platform.host.showAlert({
        .title = "Warning",
        .message = "Sorry, this version is no longer served. Download the latest version of this game now?",
        .button = "OK",
        .onClose =
            [this] {
                // Read when the button is pressed, so an id stored while the alert is up is the
                // one used.
                platform.host.openPage(settings.storePage(store.get<std::string>("appID").value_or("")));
                platform.host.quit();
            },
    });
}

void VorboMain::startAds(const AdSettings& adSettings) {
    if (os.isMobile()) adMgr.emplace(platform, services, os, adSettings);
}

}  // namespace gelatrix
