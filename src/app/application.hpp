#pragma once

#include "app/settings.hpp"
#include "platform/platform.hpp"

namespace gelatrix {

class PhoneMode;
class StandInPhoneService;
class VorboMain;
struct MobileStandIns;

// The whole program, wired together. It owns all state: destroying it and making another gives a fresh game.
class Application {
public:
    // Throws, with a line fit to show, if the settings name a file that cannot be used.
    Application(const Settings& settings, Host& host);
    ~Application();

    Platform platform;

    const VorboMain& shell() const { return *shell_; }
    // None outside phone mode.
    StandInPhoneService* phoneService() const { return phoneService_.get(); }

private:
    struct Game;
    std::unique_ptr<Game> game;
    std::unique_ptr<MobileStandIns> mobile;
    std::unique_ptr<VorboMain> shell_;
    std::unique_ptr<StandInPhoneService> phoneService_;
    std::unique_ptr<PhoneMode> phoneMode;
};

}  // namespace gelatrix
