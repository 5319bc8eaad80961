#pragma once

#include "phone/phone_layouts.hpp"
#include "phone/phone_settings.hpp"

namespace gelatrix {

// Hosts the game on the phone-controller service, from when it first enters the stage. It carries out what phones
// press, and sends those in the slot table the layout that fits each screen.
// It does not listen for phones that connect, so none takes a player's place, nor for their reports.
class PadoraBridge final : public Container {
public:
    PadoraBridge(ArtLibrary& art, PhoneService& service, PhoneSettings settings);

    void sendPage(const Phone& phone, Page page);

private:
    void onAddedToStage(Stage& stage) override;
    void listenForScreens(Stage& stage);
    void onSlot() const;
    void displayControllerFrame(Page page);
    void onGame();
    void onSelect();

    PhoneService& service;
    PhoneSettings settings;
    PhoneLayouts layouts;
    std::vector<Listener> listeners;
};

}  // namespace gelatrix
