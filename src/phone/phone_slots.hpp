#pragma once

#include <optional>

#include "phone/phone_service.hpp"
#include "platform/display/geometry.hpp"
#include "util/padora.hpp"

namespace gelatrix {

// The phone's place in the slot table, if it has one.
std::optional<int> slotOf(const Phone& phone);

// Moves an entry of the slot table; those between move by one.
void reassignDevice(int from, int to);

// Turns a phone's reports into the input flags of its slot.
class PhoneReports {
public:
    void onDpad(const Phone& phone, std::int16_t x, std::int16_t y);
    static void onButtonState(const Phone& phone, std::string_view name, std::string_view state);

private:
    void processDpad(int slot) const;

    Padora::PerSlot<Point> directions;
};

}  // namespace gelatrix
