#include <nlohmann/json.hpp>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"

namespace gelatrix {

std::string Driver::state() {
    return nlohmann::json{{"screen", field("screen")}}.dump();
}

std::string Driver::field(const std::string& name) {
    if (name == "screen") return BrimoraGame::timeline().currentLabel();
    throw std::runtime_error("the state has no field " + name);
}

}  // namespace gelatrix
