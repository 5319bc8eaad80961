/*
 * Keeps a switch's current state and moves to the next at each click; the event goes out only on a
 * click, after the label and icon have changed.
 */
#include "api/elements/api_switch.hpp"

#include "api/cog_api.hpp"

namespace gelatrix {

ApiSwitch::ApiSwitch(const Art& art, Brimora_API& menu, const Parameters& parameters, std::vector<State> states)
    : ApiEntry(art, menu, parameters), states(std::move(states)) {
    // Without states the switch takes no clicks, which keeps `onPointer` from a modulo by zero.
    takesPointer = !this->states.empty();
    if (takesPointer) setState(0);
    else CogAPI::log("no states on switch");
}

void ApiSwitch::setState(int index) {
    if (index < 0 || index >= std::ssize(states))
        return CogAPI::log("Error: stateIndext out of bounds. " + parameters.label);
    state_ = index;
    // "Sound" in state "On" becomes "Sound| |On", three spans that read "Sound On"; the bars keep
    // a colour in the label from running into the state.
    showLabel(parameters.label + "| |" + states[index].name);
    showIcon(isBuiltInIcon(states[index].icon) ? states[index].icon : "");
}

void ApiSwitch::onPointer(PointerEvent event) {
    ApiEntry::onPointer(event);
    if (event != PointerEvent::Click) return;
    // Wraps round: with three states, the last gives (2 + 1) % 3 = 0.
    setState((state_ + 1) % static_cast<int>(states.size()));
    menu.dispatchEvent(ApiEvent::SWITCH_PRESS, {parameters.event, value()});
}

}  // namespace gelatrix
