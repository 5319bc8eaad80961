/*
 * Simulates phones that connect to the host and press its controls. Calls from the phones' side
 * change the list of phones at once, but the host hears of them through queued notices, delivered
 * together in the order they were posted.
 */
#include "standin/stand_in_phone_service.hpp"

namespace gelatrix {

void StandInPhoneService::initiate(std::string_view applicationName, int maxPhones, const std::string& applicationKey) {
    listing.applicationName = applicationName;
    listing.maxPhones = maxPhones;
    listing.applicationKey = applicationKey;
}

void StandInPhoneService::start() {
    hosting = true;
    assignSlot(1);
}

void StandInPhoneService::send(const Phone& phone, std::string document) {
    const auto found = std::ranges::find(phones, phone);
    if (found != phones.end()) (*found)->received.push_back(std::move(document));
}

void StandInPhoneService::assignSlot(int slot) {
    post([this, slot] {
        slot_ = slot;
        slotDisplayed.emit();
    });
}

std::shared_ptr<SimulatedPhone> StandInPhoneService::connect(int screenWidth, int screenHeight) {
    // With a maximum of 4, a fifth phone gets null. Before initiate the maximum is 0, so none can
    // connect.
    if (!hosting || std::ssize(phones) >= listing.maxPhones) return nullptr;
    auto phone = phones.emplace_back(std::make_shared<SimulatedPhone>());
    post([=, this] {
        // Listeners hear of the connection before the screen size is set; deviceLoaded comes once
        // the size is known and the first layout, if there is one, has been sent.
        deviceConnected.emit(phone);
        phone->screenWidth = screenWidth;
        phone->screenHeight = screenHeight;
        if (!layouts.empty()) send(phone, layouts.front());
        deviceLoaded.emit(phone);
    });
    return phone;
}

void StandInPhoneService::disconnect(const Phone& phone) {
    if (std::erase(phones, phone) > 0) post([this, phone] { deviceDisconnected.emit(phone); });
}

void StandInPhoneService::call(const Phone& phone, std::string handler, std::string state) {
    // Checked when the call is made, so one queued just before a disconnection is still delivered,
    // ahead of it.
    if (std::ranges::find(phones, phone) == phones.end()) return;
    post([this, phone, handler = std::move(handler), state = std::move(state)] {
        try {
            clientCalled.emit(phone, handler, state);
        } catch (const std::exception&) {
            // With debug off, a handler's standard exception is dropped and the remaining notices
            // still run.
            if (debug) throw;
        }
    });
}

void StandInPhoneService::tap(const Phone& phone, const std::string& handler) {
    call(phone, handler, "down");
    call(phone, handler, "up");
}

void StandInPhoneService::post(std::function<void()> notice) {
    notices.push_back(std::move(notice));
    delivery = stage.after({}, [this] { deliver(); });
}

void StandInPhoneService::deliver() {
    // The queue is emptied first, so a notice posted by a handler waits for the next delivery and
    // does not disturb this loop.
    for (const auto& notice : std::exchange(notices, {})) notice();
}

}  // namespace gelatrix
