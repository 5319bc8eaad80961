/*
 * Links the game to the phone service in both directions. Entering the stage names the
 * application, connects the listeners and registers the layouts, and then starts the service.
 * After that, screen events of the stage send the phones in the slot table a page, a d-pad or the
 * level select, while a call from a phone goes to the button handlers along with this bridge and
 * the sender.
 */
#include "phone/padora_bridge.hpp"

#include "game/brimora_game.hpp"
#include "phone/button_handlers.hpp"
#include "phone/padora_ui.hpp"
#include "util/padora.hpp"

namespace gelatrix {
namespace {

// The help screen has no page: phones keep the one that they show.
constexpr std::pair<std::string_view, Page> PAGE_OF_EVENT[] = {
    {Padora::AT_INTRO, Page::Intro},
    {Padora::AT_MENU, Page::Menu},
    {Padora::AT_CREDITS, Page::Credits},
    {Padora::AT_VIEW_SCORES, Page::Scores},
    {Padora::AT_JOIN, Page::Join},
    {Padora::AT_SUBMIT_SCORES, Page::Submit},
    {Padora::AT_CONGRATS, Page::Ready},
    {Padora::AT_LEVEL_COMPLETE, Page::Complete},
    {Padora::AT_LEVEL_FAILED, Page::Failed},
    {Padora::AT_PAUSE, Page::Paused},
    {Padora::AT_DISCONNECTED, Page::Disconnected},
    {Padora::AT_TUTORIAL, Page::Tutorial},
};

}  // namespace

PadoraBridge::PadoraBridge(ArtLibrary& art, PhoneService& service, PhoneSettings settings)
    : service(service), settings(std::move(settings)), layouts(art) {
    service.setLowestAppVersion(1, 7);
}

void PadoraBridge::onAddedToStage(Stage& stage) {
    // The listeners double as the mark of hosting. They are not cleared on leaving the stage, so a
    // second entry does not set up the service again.
    const bool hosting = !listeners.empty();
    if (hosting) return;

    service.setDebug(false);
    service.createApplication(settings.registryAddress);
    service.setRegistryDomain("brimora");
    listeners.push_back(service.slotDisplayed.connect([this] { onSlot(); }));
    listenForScreens(stage);
    listeners.push_back(
        service.clientCalled.connect([this](const Phone& sender, std::string_view handler, std::string_view state) {
            callButtonHandler(handler, state, {*this, sender});
        }));
    service.initiate("Gelatrix 3", Padora::SLOTS, settings.applicationKey);
    // Comes before start(), so that a layout is there for the first phone that asks.
    layouts.registerWith(service);
    service.start();
}

void PadoraBridge::listenForScreens(Stage& stage) {
    for (const auto& [event, page] : PAGE_OF_EVENT)
        listeners.push_back(stage.addEventListener(event, [this, page = page] { displayControllerFrame(page); }));
    listeners.push_back(stage.addEventListener(Padora::AT_GAME, [this] { onGame(); }));
    listeners.push_back(stage.addEventListener(Padora::AT_LEVEL_SELECT, [this] { onSelect(); }));
}

void PadoraBridge::onSlot() const {
    // Slots count from 1 and the colours repeat after 15: slot 15 gives 15, slot 16 gives 1. Slot
    // 0 gives 0, which has no colour.
    BrimoraGame::instance().slotNo = (service.slot() - 1) % PadoraUI::SLOT_COLORS + 1;
}

// The phone must not be null, as its screen size is read. An upright one is sent nothing.
void PadoraBridge::sendPage(const Phone& phone, Page page) {
    if (auto text = layouts.pageText(page, screenClassOf(*phone))) service.send(phone, std::move(*text));
}

void PadoraBridge::displayControllerFrame(Page page) {
    for (int slot = Padora::SLOTS - 1; slot >= 0; --slot) {
        if (const Phone& phone = Padora::instance().devices[slot]) sendPage(phone, page);
    }
}

void PadoraBridge::onGame() {
    const Padora& table = Padora::instance();
    for (int slot = 0; slot < Padora::SLOTS; ++slot) {
        // The skin of the slot is the flavour number of its pad. Unlike a page, this text exists
        // for upright phones too.
        if (const Phone& phone = table.devices[slot])
            service.send(phone, layouts.getDpadScheme(table.skins[slot], screenClassOf(*phone)));
    }
}

void PadoraBridge::onSelect() {
    for (const Phone& phone : Padora::instance().devices) {
        if (!phone) continue;
        // Built anew for each phone, from the progress stored at that moment.
        if (auto text = layouts.getLevelSelectScheme(screenClassOf(*phone))) service.send(phone, std::move(*text));
    }
}

}  // namespace gelatrix
