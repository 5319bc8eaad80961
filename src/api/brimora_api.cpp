/*
 * Builds the options menu from its XML description and logs the presses made in it. The
 * constructor adds the cover before the panel, so that the panel lies on top, and then turns the
 * button elements into entries of the panel. Cover, panel and entries all get a reference to this
 * object, and talk to each other through the events on it.
 */
#include "api/brimora_api.hpp"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "api/elements/api_button.hpp"
#include "api/elements/api_cover.hpp"
#include "api/elements/api_holder.hpp"
#include "api/elements/api_switch.hpp"
#include "platform/log.hpp"
#include "util/text.hpp"

namespace gelatrix {

Brimora_API::Brimora_API(ArtLibrary& library, std::string_view description, bool debug) : debug(debug) {
    constexpr double RIGHT_EDGE = 550;

    for (const std::string_view type : {ApiEvent::BUTTON_PRESS, ApiEvent::SWITCH_PRESS}) {
        diagnostics.push_back(addEventListener(type, [this, type](const ApiEvent& event) {
            log(trimmed(fmt::format("BrimoraAPI {} Event: {} {}", type, event.name, event.state)));
        }));
    }

    pugi::xml_document document;
    document.load_buffer(description.data(), description.size());
    // In pugixml a missing node or attribute reads as an empty one, so these chains need no null
    // tests.
    const pugi::xml_node api = document.child("api");
    const auto color = parseColor(api.child("configuration").attribute("background_colour").value());
    addChild(library.make<ApiCover>("ApiCover", *this));
    holder = &addChild(std::make_shared<ApiHolder>(library, *this, color.value_or(0)));
    holder->x = RIGHT_EDGE;

    if (!api.child("buttons").child("button")) log("Configuration XML doesn't contain buttons.");
    int index = 0;
    for (const pugi::xml_node element : api.child("buttons").children("button")) {
        // A malformed element ends the building: entries before it stay, and those after it are
        // not read.
        if (!addEntry(library, element, index++)) break;
    }
}

bool Brimora_API::addEntry(ArtLibrary& library, const pugi::xml_node& element, int index) {
    const auto attribute = [&](const char* key) { return std::string(element.attribute(key).value()); };
    const ApiEntry::Parameters parameters{attribute("name"), attribute("event"), attribute("icon"),
                                          attribute("location")};
    const std::string kind = upperCased(attribute("mode"));
    // Icon and location may be empty: an entry without a location shows in every mode, and an icon
    // without art gets the default.
    if (parameters.label.empty() || parameters.event.empty() || kind.empty()) {
        log(fmt::format("Button {} XML malformed: {}", index, element.text().get()));
        return false;
    }

    if (kind == "BUTTON") {
        holder->addEntry(library.make<ApiButton>("ApiButton", *this, parameters));
    } else if (kind == "SWITCH") {
        std::vector<ApiSwitch::State> states;
        for (const pugi::xml_node state : element.children("state")) {
            states.push_back(
                {state.attribute("name").value(), state.attribute("value").value(), state.attribute("icon").value()});
        }
        holder->addEntry(library.make<ApiSwitch>("ApiSwitch", *this, parameters, std::move(states)));
    } else if (kind == "SLIDER") {
        // A slider adds no entry, but still counts as well formed, so the elements after it are
        // built.
        log("Slider currently unsupported, check back soon!");
    }
    return true;
}

ApiEntry* Brimora_API::getButtonByName(std::string_view entryName) const {
    // An entry's name is its whole label, colour marks included, so the lookup needs that same
    // text.
    auto* entry = holder->findChild<ApiEntry>(entryName);
    if (!entry) log(fmt::format("button {} doesn't exist", entryName));
    return entry;
}

void Brimora_API::log(std::string_view line) const {
    if (debug) trace(line);
}

}  // namespace gelatrix
