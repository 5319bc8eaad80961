/*
 * Finds a phone's slot in the shared table and writes what the phone reports into the input flags
 * of that slot; reports from phones without a slot are dropped.
 */
#include "phone/phone_slots.hpp"

namespace gelatrix {

std::optional<int> slotOf(const Phone& phone) {
    const auto& devices = Padora::instance().devices;
    // Compares pointers, so it finds the same record and not an equal one. A null phone would
    // match an empty place.
    const auto found = std::ranges::find(devices, phone);
    if (found == devices.end()) return {};
    return static_cast<int>(found - devices.begin());
}

void reassignDevice(int from, int to) {
    if (std::min(from, to) < 0 || std::max(from, to) >= Padora::SLOTS) return;
    auto& devices = Padora::instance().devices;
    const int step = from < to ? 1 : -1;
    // Swapping neighbours keeps the others in order: moving 0 to 2 turns A B C into B C A. Equal
    // slots change nothing.
    for (int slot = from; slot != to; slot += step) std::swap(devices[slot], devices[slot + step]);
}

void PhoneReports::onDpad(const Phone& phone, std::int16_t x, std::int16_t y) {
    const auto slot = slotOf(phone);
    if (!slot) return;
    directions[*slot] = {static_cast<double>(x), static_cast<double>(y)};
    processDpad(*slot);
}

void PhoneReports::processDpad(int slot) const {
    Padora& input = Padora::instance();
    // Zero clears both flags of an axis, so x = -5, y = 0 leaves LEFT alone set.
    input.LEFT[slot] = directions[slot].x < 0;
    input.RIGHT[slot] = directions[slot].x > 0;
    input.UP[slot] = directions[slot].y < 0;
    input.DOWN[slot] = directions[slot].y > 0;
}

void PhoneReports::onButtonState(const Phone& phone, std::string_view name, std::string_view state) {
    const auto slot = slotOf(phone);
    if (!slot) return;
    // Any state other than "down" releases the button, and other button names are ignored.
    if (name == "btnA") Padora::instance().FIRE[*slot] = state == "down";
    if (name == "btnB") Padora::instance().JUMP[*slot] = state == "down";
}

}  // namespace gelatrix
