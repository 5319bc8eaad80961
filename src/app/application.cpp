#include "app/application.hpp"

#include "app/framing.hpp"
#include "platform/embedded.hpp"
#include "platform/log.hpp"

namespace gelatrix {

struct Application::Game {};

Application::Application(const Settings& settings, Host& host)
    : platform(host, *embeddedFile("art.pack"), settings.saveFolder,
               settings.seed.value_or(host.wallClock().time_since_epoch().count())) {
    setVerbose(settings.verbose);
    platform.stage.background = 0x382C73;
    platform.stage.setVisibleArea(WIDE_STAGE);
    game = std::make_unique<Game>();
}

Application::~Application() = default;

}  // namespace gelatrix
