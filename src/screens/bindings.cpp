#include "screens/bindings.hpp"

#include "api/cog_api.hpp"
#include "game/simple_button.hpp"
#include "game/transition.hpp"
#include "screens/level_start_button.hpp"
#include "screens/load_progress.hpp"
#include "screens/player_window.hpp"
#include "screens/player_window_buttons.hpp"

namespace gelatrix {

void bindScreens(ArtLibrary& art) {
    art.bind<PlayerWindow>("player_window");
    art.bind<PlayerSelectArrow>("player_arrow_left", PlayerSelectArrow::LEFT);
    art.bind<PlayerSelectArrow>("player_arrow_right", PlayerSelectArrow::RIGHT);
    art.bind<SimpleButton>("PlayerCancelButton", &PlayerWindow::resetAll);
    art.bind<GoButton>("GoButton");
    art.bind<LevelStartButton>("LevelStartButton");

    // The whole game is in the executable, so it is loaded as soon as it runs.
    art.bind<LoadProgress>("LoadProgress", [] { return 1.0; });
    art.bind<Transition>("Transition");
    art.bind<SimpleButton>("CogButton", [] { CogAPI::dispatchEvent(ApiEvent::MENU_OPEN); });
}

}  // namespace gelatrix
