#pragma once

namespace gelatrix {

// A letter's code is that of its capital.
enum class KeyCode : unsigned char {
    Backspace = 8,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    A = 'A',
    D = 'D',
    Q = 'Q',
    R = 'R',
    S = 'S',
    W = 'W',
    Z = 'Z',
};

}  // namespace gelatrix
