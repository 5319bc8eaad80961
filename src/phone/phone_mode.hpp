#pragma once

#include "phone/phone_service.hpp"
#include "phone/phone_settings.hpp"

namespace gelatrix {

// Puts the bridge on the main timeline and, for as long as it lives, the badge on the main menu.
class PhoneMode {
public:
    PhoneMode(PhoneService& service, const PhoneSettings& settings);

private:
    Listener placingBadge;
};

}  // namespace gelatrix
