#pragma once

#include "phone/phone_service.hpp"

namespace gelatrix {

class PadoraBridge;

struct PhonePress {
    PadoraBridge& bridge;
    const Phone& sender;
};

// Does what the phone button of that name does in that state, "down" or "up". Any other name does nothing.
// A phone can send any name on any screen, so each handler checks for what it needs.
void callButtonHandler(std::string_view name, std::string_view state, const PhonePress& press);

}  // namespace gelatrix
