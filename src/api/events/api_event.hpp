#pragma once

#include <string>

namespace gelatrix {

// What travels with an event of the options menu. Opening and closing need neither field.
struct ApiEvent {
    static constexpr std::string_view BUTTON_PRESS = "button_press";
    static constexpr std::string_view SWITCH_PRESS = "switch_press";
    static constexpr std::string_view MENU_OPEN = "menu_open";
    static constexpr std::string_view MENU_CLOSE = "menu_close";

    std::string name;   // the entry's event
    std::string state;  // a switch's new value
};

}  // namespace gelatrix
