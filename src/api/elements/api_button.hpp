#pragma once

#include "api/elements/api_entry.hpp"

namespace gelatrix {

// An entry that sends its event when clicked. Its icon moves while the pointer is over it.
class ApiButton final : public ApiEntry {
public:
    ApiButton(const Art& art, Brimora_API& menu, const Parameters& parameters)
        : ApiEntry(art, menu, parameters), icon(showIcon(parameters.icon)) {
        showLabel(parameters.label);
        icon.stop();
    }

    void onPointer(PointerEvent event) override {
        ApiEntry::onPointer(event);
        if (event == PointerEvent::Over) icon.play();
        if (event == PointerEvent::Out) icon.gotoAndStop(1);
        if (event == PointerEvent::Click) menu.dispatchEvent(ApiEvent::BUTTON_PRESS, {parameters.event});
    }

private:
    Clip& icon;
};

}  // namespace gelatrix
