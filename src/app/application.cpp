#include "app/application.hpp"

#include "accounts/avatar_gift.hpp"
#include "accounts/avatar_manager.hpp"
#include "accounts/ticker.hpp"
#include "api/cog_api.hpp"
#include "app/framing.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "highscore/score_screens.hpp"
#include "highscore/score_service.hpp"
#include "phone/phone_mode.hpp"
#include "platform/embedded.hpp"
#include "platform/log.hpp"
#include "screens/bindings.hpp"
#include "screens/main_timeline.hpp"
#include "shell/vorbo_main.hpp"
#include "standin/mobile_stand_ins.hpp"
#include "standin/stand_in_phone_service.hpp"
#include "standin/stand_in_server.hpp"
#include "ui/text_box.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"
#include "world/hud/ingame_popup.hpp"

namespace gelatrix {
namespace {

// Without a slash at its end, since the services' paths begin with one.
std::string serverAddress(const Settings& settings) {
    if (settings.server.empty()) return StandInServer::LOCAL_ORIGIN;
    // Keeps everything up to the last character that is not a slash, so "host//" becomes "host".
    // If there is nothing but slashes, the search gives npos, npos + 1 is 0, and the address is
    // empty.
    return settings.server.substr(0, settings.server.find_last_not_of('/') + 1);
}

}  // namespace

// The state behind the static facades.
struct Application::Game {
    Game(Platform& platform, const Settings& settings)
        : context(platform),
          score(platform.random),
          avatars(settings.avatarToken),
          scores(platform.http, serverAddress(settings), settings.scrambler),
          standIn(settings.saveFolder / StandInServer::FILE_NAME, settings.scrambler, settings.avatarToken,
                  platform.art) {
        platform.art.bind<GelatrixTextBox>("GelatrixFont", std::ref(glyphSets));
        bindScreens(platform.art, settings.makerUrl, settings.portalUrl);
        IngamePopup::bindButtons(platform.art);
        bindScoreScreens(platform.art, scores);
        platform.art.bind<Ticker>("Ticker", serverAddress(settings));
        controller.placeAvatarGift = BrimoraAvatarInGame::place;
        if (settings.server.empty()) standIn.serveLocally(platform.http);
    }

    GlyphSets glyphSets;
    Key key;
    Padora padora;
    CogAPI optionsMenu;
    BrimoraGame context;
    Score score;
    BrimoraAvatarManager avatars;
    ScoreService scores;
    StandInServer standIn;
    Controller controller;
};

// Without a seed in the settings, the wall clock's tick count is used, so runs differ.
Application::Application(const Settings& settings, Host& host)
    : platform(host, *embeddedFile("art.pack"), settings.saveFolder,
               settings.seed.value_or(host.wallClock().time_since_epoch().count())) {
    setVerbose(settings.verbose);
    platform.stage.background = 0x382C73;
    platform.stage.setVisibleArea(WIDE_STAGE);
    game = std::make_unique<Game>(platform, settings);
    // The controller is part of the game's state, so this has to follow its creation.
    if (!settings.levelXml.empty()) game->controller.levelXML = LevelDocument::load(settings.levelXml);
    mobile = std::make_unique<MobileStandIns>(platform);
    shell_ = std::make_unique<VorboMain>(platform, Os::named(settings.platform), settings.shell, mobile->services(),
                                         [this] { return platform.art.make<MainTimeline>("MainTimeline"); });
    if (settings.phoneMode) {
        phoneService_ = std::make_unique<StandInPhoneService>(platform.stage);
        phoneMode = std::make_unique<PhoneMode>(*phoneService_, settings.phone);
    }
}

// Defined here, where the types that the header merely declares are complete, as their unique_ptrs
// need.
Application::~Application() {
    // Whatever is on the stage leaves it while the facades still stand.
    platform.stage.removeAllChildren();
}

}  // namespace gelatrix
