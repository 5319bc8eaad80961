#include "util/key.hpp"

#include <stdexcept>

#include "platform/display/stage.hpp"

namespace gelatrix {

void Key::init(Stage& stage) {
    if (isReady()) return;
    Key& self = instance();
    self.listeners.push_back(stage.keyDown.connect([&self](KeyCode key) { self.held.set(static_cast<int>(key)); }));
    self.listeners.push_back(stage.keyUp.connect([&self](KeyCode key) { self.held.reset(static_cast<int>(key)); }));
    self.listeners.push_back(stage.deactivated.connect([&self] { self.held.reset(); }));
}

bool Key::isDown(KeyCode key) {
    if (!isReady()) throw std::logic_error("Key class has yet been initialized.");
    return instance().held[static_cast<int>(key)];
}

}  // namespace gelatrix
