#pragma once

#include <array>
#include <bitset>

#include "platform/display/key_code.hpp"
#include "platform/facade.hpp"
#include "platform/signal.hpp"

namespace gelatrix {

class Stage;

// Which keys are held. Play polls this once a frame instead of listening to key events.
class Key : public Facade<Key> {
public:
    static constexpr KeyCode R = KeyCode::R;

    // The keys of the two keyboard sets, and each role's index among them for set 0 and set 1.
    static constexpr std::array custom{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right, KeyCode::Space,
                                       KeyCode::W,  KeyCode::S,    KeyCode::A,    KeyCode::D,     KeyCode::Q};
    using Role = std::array<int, 2>;
    static constexpr Role C_UP{0, 5};
    static constexpr Role C_DOWN{1, 6};
    static constexpr Role C_LEFT{2, 7};
    static constexpr Role C_RIGHT{3, 8};
    static constexpr Role C_ACTION{4, 9};

    // Starts listening; later calls do nothing.
    static void init(Stage& stage);
    static bool isReady() { return !instance().listeners.empty(); }

    // Both throw before `init`.
    static bool isDown(KeyCode key);
    static bool customDown(int index) { return isDown(custom.at(index)); }

    // While the options menu is open nothing under it takes a key, whether from the keyboard or from a touch key:
    // every key reads as released until it is pressed again after the menu has closed. Only R goes on counting, the
    // key that the menu's own Reset entry names.
    static void cover();
    static void uncover();

    // Each key pressed while the game is not covered, for typing.
    static Signal<KeyCode>& pressed() { return instance().pressed_; }

private:
    std::bitset<256> held;
    bool covered = false;
    Signal<KeyCode> pressed_;
    std::vector<Listener> listeners;
};

}  // namespace gelatrix
