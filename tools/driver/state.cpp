/*
 * Describes the running game as JSON, whole or one field at a time. Both ways read through
 * valueOf, so a single field agrees with the same entry of the whole state. Sounds stand apart:
 * they are only in the whole state, and writing it empties their list.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "shell/vorbo_main.hpp"
#include "world/controller.hpp"
#include "world/hud/ingame_popup.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

using Json = nlohmann::ordered_json;

// Whole values are written as integers, 3.0 as 3, while 2.5 stays as it is; a text comparison with
// a field depends on this.
Json number(double value) {
    return value == std::floor(value) ? Json(static_cast<long>(value)) : Json(value);
}

Json describe(const Renderable& object) {
    return {{"class", object.className()}, {"x", number(object.x)},  {"y", number(object.y)},
            {"tileX", object.cell.x},      {"tileY", object.cell.y}, {"label", object.currentLabel()}};
}

Json describePlayers(const Level& level) {
    Json list = Json::array();
    for (const auto& player : level.players) {
        list.push_back(describe(*player));
        list.back().update({{"dead", player->dead}, {"score", player->score.value()}});
    }
    return list;
}

// Dead objects are left out here, whereas describePlayers keeps dead players and marks them.
Json describeObjects(const Level& level) {
    Json list = Json::array();
    for (const auto& object : level.activeArray) {
        if (object->dead) continue;
        list.push_back(describe(*object));
        list.back().update({{"altitude", number(object->altitude)}, {"visible", object->visible}});
    }
    return list;
}

// The order here is the order of the keys in the state, since ordered_json keeps the order of
// insertion. A new name also needs its own branch in valueOf, or it would come out as the list of
// objects.
constexpr std::string_view FIELDS[] = {"screen", "overlay", "level", "frame",   "wave",   "score",
                                       "popup",  "paused",  "won",   "players", "objects"};

Json valueOf(std::string_view field, const Application& application) {
    if (std::ranges::count(FIELDS, field) == 0)
        throw std::runtime_error(std::string("the state has no field ").append(field));
    const Controller& game = Controller::instance();
    if (field == "screen") return BrimoraGame::timeline().currentLabel();
    if (field == "overlay") return application.shell().overlayState();
    if (field == "score") return Score::value();
    // Before a level exists, the fields below are null, apart from "paused"; every line after this
    // one relies on the level being there.
    if (!game.level) return field == "paused" ? Json(game.gamePaused) : Json();

    if (field == "level") return game.selectedLevel;
    if (field == "frame") return game.level->frameNumber;
    if (field == "wave") return game.level->currentCollectibleNumber;
    if (field == "popup") return game.popup->isOpen() ? Json(game.popup->popupType()) : Json();
    if (field == "paused") return Controller::isPaused();
    if (field == "won") return game.level->won;
    return field == "players" ? describePlayers(*game.level) : describeObjects(*game.level);
}

}  // namespace

std::string Driver::state() {
    Json state;
    for (const std::string_view name : FIELDS) state[std::string(name)] = valueOf(name, application);
    // Taken and cleared in one go, so each sound is reported in one state only.
    state["sounds"] = std::exchange(sounds, {});
    return state.dump();
}

std::string Driver::field(const std::string& name) {
    const Json value = valueOf(name, application);
    // A string is returned bare, since dump would put it in quotes; other values come as JSON
    // text, such as 12, true or null.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace gelatrix
