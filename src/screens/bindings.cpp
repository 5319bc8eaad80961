/*
 * Ties named pieces of art to the classes and actions that drive the menus. `bindScreens` is the
 * way in; it hands each button a function that runs later, on a press, and not while binding. The
 * navigation actions name a frame label of the main timeline and leave the change of screen to the
 * transition.
 */
#include "screens/bindings.hpp"

#include "api/cog_api.hpp"
#include "game/brimora_game.hpp"
#include "game/click_button.hpp"
#include "game/simple_button.hpp"
#include "game/transition.hpp"
#include "screens/instructions.hpp"
#include "screens/level_start_button.hpp"
#include "screens/load_progress.hpp"
#include "screens/player_window.hpp"
#include "screens/player_window_buttons.hpp"
#include "screens/title_screen.hpp"

namespace gelatrix {
namespace {

// The action keeps a view of the name and not a copy, so the text must outlive the button. The
// callers here pass literals, which do.
SimpleButton::Action goTo(std::string_view screen) {
    return [screen] { BrimoraGame::transition().doTween(screen); };
}

// The label is read at the press, so one button serves several screens: from "level_select" it
// leads to "player_select", and from anywhere else to the title.
void goBack() {
    const bool choosingLevel = BrimoraGame::timeline().currentLabel() == "level_select";
    BrimoraGame::transition().doTween(choosingLevel ? "player_select" : "title_screen");
}

// The address is captured by copy, because the action may run long after the caller's string is
// gone.
ClickButton::Action openPage(const std::string& address) {
    if (address.empty()) return {};
    return [address] { BrimoraGame::platform().host.openPage(address); };
}

void bindNavigation(ArtLibrary& art) {
    art.bind<SimpleButton>("PlayButton", goTo("player_select"));
    art.bind<SimpleButton>("HelpButton", goTo("help"));
    art.bind<SimpleButton>("ScoresButton", goTo("view_scores"));
    art.bind<SimpleButton>("CreditsButton");
    art.bind<SimpleButton>("back_to_title_button_big", goTo("title_screen"));
    art.bind<SimpleButton>("BackButton", goBack);

    art.bind<TitleScreen>("TitleScreen");
    art.bind<RoadSign>("RoadSign");
    art.bind<ClickButton>("TitleScreenAdvanceButton",
                          [] { BrimoraGame::timeline().child<TitleScreen>("title_screen").leave(); });

    art.bind<Instructions>("Instructions");
    art.bind<InstructionsNavigationButton>("InstructionsForward");
    art.bind<InstructionsNavigationButton>("InstructionsBack");
}

void bindSelection(ArtLibrary& art) {
    art.bind<PlayerWindow>("player_window");
    art.bind<PlayerSelectArrow>("player_arrow_left", PlayerSelectArrow::LEFT);
    art.bind<PlayerSelectArrow>("player_arrow_right", PlayerSelectArrow::RIGHT);
    // Cancelling is shared: it clears the whole player list, not only the window whose button was
    // pressed.
    art.bind<SimpleButton>("PlayerCancelButton", &PlayerWindow::resetAll);
    art.bind<GoButton>("GoButton");
    art.bind<LevelStartButton>("LevelStartButton");
}

}  // namespace

void bindScreens(ArtLibrary& art, const std::string& makerUrl, const std::string& portalUrl) {
    // The whole game is in the executable, so it is loaded as soon as it runs.
    art.bind<LoadProgress>("LoadProgress", [] { return 1.0; });
    art.bind<Transition>("Transition");
    art.bind<SimpleButton>("CogButton", [] { CogAPI::dispatchEvent(ApiEvent::MENU_OPEN); });
    art.bind<ClickButton>("BrimoraLink", openPage(makerUrl));
    art.bind<ClickButton>("Lumnetsmalllogo_71", openPage(portalUrl));
    bindNavigation(art);
    bindSelection(art);
}

}  // namespace gelatrix
