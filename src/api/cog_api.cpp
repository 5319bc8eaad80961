/*
 * Forwards static calls to the one menu that `init` builds, so that callers need no reference to
 * it.
 */
#include "api/cog_api.hpp"

#include "api/brimora_api.hpp"
#include "api/elements/api_switch.hpp"
#include "platform/log.hpp"

namespace gelatrix {

void CogAPI::init(Clip& container, std::string_view description, const std::function<void()>& ready, bool debug) {
    CogAPI& self = instance();
    self.debug = debug;
    log("API INIT...");
    self.menu = std::make_shared<Brimora_API>(container.library(), description, debug);
    container.addChild(self.menu);
    // The menu is built and in its container by now, so `ready` can already set the mode or add
    // listeners.
    if (ready) ready();
}

const std::string& CogAPI::mode() {
    return instance().menu->mode;
}

void CogAPI::setMode(std::string mode) {
    instance().menu->mode = std::move(mode);
}

bool CogAPI::isOpen() {
    // The pointer is tested first, so before `init` the answer is simply false.
    return instance().menu && instance().menu->isOpen;
}

void CogAPI::setState(std::string_view entryName, int state) {
    // An unknown name gives null and a plain button fails the cast; in both cases no state is set.
    if (auto* entry = dynamic_cast<ApiSwitch*>(instance().menu->getButtonByName(entryName))) entry->setState(state);
}

Listener CogAPI::addEventListener(std::string_view type, std::function<void(const ApiEvent&)> handler) {
    return instance().menu->addEventListener(type, std::move(handler));
}

void CogAPI::dispatchEvent(std::string_view type, const ApiEvent& event) {
    instance().menu->dispatchEvent(type, event);
}

void CogAPI::log(std::string_view line) {
    if (instance().debug) trace(std::string("BrimoraAPI debug: ").append(line));
}

}  // namespace gelatrix
