#include "app/application.hpp"

#include "app/framing.hpp"
#include "platform/embedded.hpp"
#include "platform/log.hpp"
#include "shell/vorbo_main.hpp"
#include "standin/mobile_stand_ins.hpp"

namespace gelatrix {

struct Application::Game {
    Game(Platform& platform, const Settings& settings)
        : mobile(platform), shell(platform, Os::named(settings.platform), settings.shell, mobile.services(), [] {
              return std::make_shared<Container>();
          }) {}

    MobileStandIns mobile;
    VorboMain shell;
};

Application::Application(const Settings& settings, Host& host)
    : platform(host, *embeddedFile("art.pack"), settings.saveFolder,
               settings.seed.value_or(host.wallClock().time_since_epoch().count())) {
    setVerbose(settings.verbose);
    platform.stage.background = 0x382C73;
    platform.stage.setVisibleArea(WIDE_STAGE);
    game = std::make_unique<Game>(platform, settings);
}

Application::~Application() = default;

}  // namespace gelatrix
