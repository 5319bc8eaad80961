#pragma once

#include "api/events/api_event.hpp"
#include "platform/display/clip.hpp"
#include "platform/facade.hpp"

namespace gelatrix {

class Brimora_API;

// The options menu, as the rest of the game sees it. All but `init` and `isOpen` need the menu to be built.
class CogAPI : public Facade<CogAPI> {
public:
    // Builds the menu from its XML description into `container`, and then calls `ready`.
    static void init(Clip& container, std::string_view description, const std::function<void()>& ready = {},
                     bool debug = false);

    // Only entries whose location names the mode are shown: "menu" or "game".
    static const std::string& mode();
    static void setMode(std::string mode);
    static bool isOpen();

    // Sets a switch without sending its event.
    static void setState(std::string_view entryName, int state);

    static Listener addEventListener(std::string_view type, std::function<void(const ApiEvent&)> handler);
    static void dispatchEvent(std::string_view type, const ApiEvent& event = {});

    static void log(std::string_view line);

private:
    std::shared_ptr<Brimora_API> menu;
    bool debug = false;
};

}  // namespace gelatrix
