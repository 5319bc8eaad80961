/*
 * Answers what one player holds down by asking the phone in that player's slot, or the keyboard
 * set chosen on joining when the slot has no phone.
 */
#include "world/player/controls.hpp"

#include "util/key.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"

namespace gelatrix {

bool Controls::holding(Direction direction) const {
    // Direction::None must not be passed, as the first real direction maps to index 0. Both arrays
    // below have to keep the enum's order.
    const int index = static_cast<int>(direction) - 1;
    const Padora& phones = Padora::instance();
    if (phones.devices[slot]) return std::array{phones.LEFT, phones.RIGHT, phones.UP, phones.DOWN}[index][slot];
    return holdingKey(std::array{Key::C_LEFT, Key::C_RIGHT, Key::C_UP, Key::C_DOWN}[index]);
}

bool Controls::holdingShoot() const {
    const Padora& phones = Padora::instance();
    return phones.devices[slot] ? phones.FIRE[slot] || phones.JUMP[slot] : holdingKey(Key::C_ACTION);
}

Direction Controls::firstHeld() const {
    for (const Direction direction : DIRECTIONS) {
        if (holding(direction)) return direction;
    }
    return Direction::None;
}

bool Controls::holdingKey(const Key::Role& role) const {
    const auto& joined = Controller::instance().playerInfoList;
    // A slot nobody has joined counts as PHONE, so it holds no key and PHONE is never used as an
    // index.
    const int keyMap = slot < std::ssize(joined) ? joined[slot].keyMap : PlayerInfo::PHONE;
    return keyMap != PlayerInfo::PHONE && Key::customDown(role[keyMap]);
}

}  // namespace gelatrix
