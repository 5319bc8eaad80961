/*
 * Tracks held keys from the stage's events, so that `isDown` can be polled at any time after
 * `init`.
 */
#include "util/key.hpp"

#include <stdexcept>

#include "platform/display/stage.hpp"

namespace gelatrix {

void Key::init(Stage& stage) {
    if (isReady()) return;
    Key& self = instance();
    self.listeners.push_back(stage.keyDown.connect([&self](KeyCode key) {
        // While covered, R is still recorded as held but is not emitted as typed.
        if (self.covered && key != R) return;
        self.held.set(static_cast<int>(key));
        if (!self.covered) self.pressed_.emit(key);
    }));
    self.listeners.push_back(stage.keyUp.connect([&self](KeyCode key) { self.held.reset(static_cast<int>(key)); }));
    // A key let go while the window is inactive may never send its keyUp, and would otherwise seem
    // stuck.
    self.listeners.push_back(stage.deactivated.connect([&self] { self.held.reset(); }));
}

void Key::cover() {
    Key& self = instance();
    self.covered = true;
    self.held.reset();
}

void Key::uncover() {
    instance().covered = false;
}

bool Key::isDown(KeyCode key) {
    if (!isReady()) throw std::logic_error("Key class has yet been initialized.");
    return instance().held[static_cast<int>(key)];
}

}  // namespace gelatrix
