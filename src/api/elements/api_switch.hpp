#pragma once

#include "api/elements/api_entry.hpp"

namespace gelatrix {

// An entry that steps through its states when clicked, and sends the new one's value.
class ApiSwitch final : public ApiEntry {
public:
    struct State {
        std::string name;
        std::string value;
        std::string icon;
    };

    ApiSwitch(const Art& art, Brimora_API& menu, const Parameters& parameters, std::vector<State> states);

    int state() const { return state_; }
    void setState(int index);
    const std::string& value() const { return states.at(state_).value; }

    void onPointer(PointerEvent event) override;

private:
    std::vector<State> states;
    int state_ = 0;
};

}  // namespace gelatrix
