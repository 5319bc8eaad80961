#pragma once

#include "api/events/api_event.hpp"
#include "platform/display/art_library.hpp"

namespace pugi {
class xml_node;
}

namespace gelatrix {

class ApiEntry;
class ApiHolder;

// The options menu: a cover, and over it a panel of entries. All of their events travel on this object.
class Brimora_API final : public Container, public EventDispatcher<const ApiEvent&> {
public:
    Brimora_API(ArtLibrary& library, std::string_view description, bool debug);

    std::string mode;
    bool isOpen = false;

    ApiEntry* getButtonByName(std::string_view entryName) const;

private:
    // Returns whether the building may go on.
    bool addEntry(ArtLibrary& library, const pugi::xml_node& element, int index);
    void log(std::string_view line) const;

    const bool debug;
    ApiHolder* holder;
    std::vector<Listener> diagnostics;
};

}  // namespace gelatrix
