/*
 * Binds the art classes of the phone mode to their types, adds the bridge to the main timeline,
 * and places a new badge at each menu event.
 */
#include "phone/phone_mode.hpp"

#include "game/brimora_game.hpp"
#include "phone/padora_bridge.hpp"
#include "phone/padora_ui.hpp"
#include "phone/popup_padora.hpp"
#include "util/padora.hpp"

namespace gelatrix {

PhoneMode::PhoneMode(PhoneService& service, const PhoneSettings& settings) {
    ArtLibrary& art = BrimoraGame::platform().art;
    // The page address is worked out once and copied into the action, so the settings need not
    // outlive this constructor.
    const auto openPage = [page = settings.page()] { BrimoraGame::platform().host.openPage(page); };
    art.bind<PadoraUI>("PadoraUI", openPage);
    art.bind<PopupPadora>("PopupPadora");
    art.bind<RolloverButton>("CancelButton", &PopupPadora::hide);
    art.bind<RolloverButton>("PadoraButton", openPage);
    art.bind<FullscreenButton>("FullscreenButton");

    BrimoraGame::timeline().addChild(std::make_shared<PadoraBridge>(art, service, settings));
    placingBadge = BrimoraGame::stage().addEventListener(Padora::AT_MENU, [&art] {
        // A timeline without a "phoneBadge" clip at that moment gets no badge.
        if (Clip* place = BrimoraGame::timeline().findChild("phoneBadge")) place->addChild(art.create("PadoraUI"));
    });
}

}  // namespace gelatrix
