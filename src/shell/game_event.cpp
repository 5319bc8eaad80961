/*
 * The constructor connects listeners that turn the game's stage events into overlay states, and
 * they carry the player count from selection to the loading of the maze. The overlay must outlive
 * this object, as the handlers keep a reference to it.
 */
#include "shell/game_event.hpp"

namespace gelatrix {

GameEvent::GameEvent(Stage& stage, Overlay& overlay, const std::function<void()>& onBreak) {
    using enum OverlayState;

    // An event that is listed twice does both things, in this order.
    const auto on = [&](std::initializer_list<std::string_view> events, const std::function<void()>& handler) {
        for (const auto event : events) listeners.push_back(stage.addEventListener(event, handler));
    };
    // The "_v1" events set the count but leave the overlay as it is.
    on({"Player_One_Selected", "Player_One_Selected_v1"}, [this] { playerCount = 1; });
    on({"Player_Two_Selected", "Player_Two_Selected_v1"}, [this] { playerCount = 2; });
    on({"Active_Select_Player"}, [&] { overlay.show(FirstJoin); });
    on({"Player_One_Selected"}, [&] { overlay.show(SecondJoin); });
    on({"Player_Two_Selected", "DeActive_Select_Player"}, [&] { overlay.show(NoJoin); });
    on({"Main_Game_Loaded", "Game_Play_Loaded"}, [&] { overlay.show(playerCount == 1 ? OnePlayer : FirstKeySet); });
    on({"End_Game", "Back_To_Start", "Back_ToStart"}, [&] { overlay.show(Menus); });
    // "Next_Level" is a break too, but the touch keys stay as they are.
    on({"End_Game", "Back_To_Start", "Back_ToStart", "Next_Level"}, onBreak);
}

}  // namespace gelatrix
