#include "app/application.hpp"

#include "api/cog_api.hpp"
#include "app/framing.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "phone/phone_mode.hpp"
#include "platform/embedded.hpp"
#include "platform/log.hpp"
#include "screens/bindings.hpp"
#include "screens/main_timeline.hpp"
#include "shell/vorbo_main.hpp"
#include "standin/mobile_stand_ins.hpp"
#include "standin/stand_in_phone_service.hpp"
#include "ui/text_box.hpp"
#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"
#include "world/hud/ingame_popup.hpp"

namespace gelatrix {

// The state behind the static facades.
struct Application::Game {
    explicit Game(Platform& platform) : context(platform), score(platform.random) {
        platform.art.bind<GelatrixTextBox>("GelatrixFont", std::ref(glyphSets));
        bindScreens(platform.art);
        IngamePopup::bindButtons(platform.art);
    }

    GlyphSets glyphSets;
    Key key;
    Padora padora;
    CogAPI optionsMenu;
    BrimoraGame context;
    Score score;
    Controller controller;
};

Application::Application(const Settings& settings, Host& host)
    : platform(host, *embeddedFile("art.pack"), settings.saveFolder,
               settings.seed.value_or(host.wallClock().time_since_epoch().count())) {
    setVerbose(settings.verbose);
    platform.stage.background = 0x382C73;
    platform.stage.setVisibleArea(WIDE_STAGE);
    game = std::make_unique<Game>(platform);
    if (!settings.levelXml.empty()) game->controller.levelXML = LevelDocument::load(settings.levelXml);
    bindLogos(platform.art, settings.makerUrl, settings.portalUrl);
    mobile = std::make_unique<MobileStandIns>(platform);
    shell_ = std::make_unique<VorboMain>(platform, Os::named(settings.platform), settings.shell, mobile->services(),
                                         [this] { return platform.art.make<MainTimeline>("MainTimeline"); });
    if (settings.phoneMode) {
        phoneService_ = std::make_unique<StandInPhoneService>(platform.stage);
        phoneMode = std::make_unique<PhoneMode>(*phoneService_, settings.phone);
    }
}

Application::~Application() {
    // Whatever is on the stage leaves it while the facades still stand.
    platform.stage.removeAllChildren();
}

}  // namespace gelatrix
