#include <nlohmann/json.hpp>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "shell/vorbo_main.hpp"

namespace gelatrix {

std::string Driver::state() {
    return nlohmann::json{{"screen", field("screen")}, {"overlay", application.shell().overlayState()}}.dump();
}

std::string Driver::field(const std::string& name) {
    if (name == "screen") return BrimoraGame::timeline().currentLabel();
    if (name == "overlay") return std::to_string(static_cast<int>(application.shell().overlayState()));
    throw std::runtime_error("the state has no field " + name);
}

}  // namespace gelatrix
