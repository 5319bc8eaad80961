#include "screens/bindings.hpp"

#include "api/cog_api.hpp"
#include "game/simple_button.hpp"
#include "game/transition.hpp"
#include "screens/load_progress.hpp"

namespace gelatrix {

void bindScreens(ArtLibrary& art) {
    // The whole game is in the executable, so it is loaded as soon as it runs.
    art.bind<LoadProgress>("LoadProgress", [] { return 1.0; });
    art.bind<Transition>("Transition");
    art.bind<SimpleButton>("CogButton", [] { CogAPI::dispatchEvent(ApiEvent::MENU_OPEN); });
}

}  // namespace gelatrix
