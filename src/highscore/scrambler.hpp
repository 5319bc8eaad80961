#pragma once

#include <string>
#include <string_view>

namespace gelatrix {

// Disguises a submission on its way to the score service, which must have the same four values. It keeps out the
// idly curious, and is no cipher.
struct Scrambler {
    static constexpr std::size_t SYMBOLS = 41;

    // Three orderings of the same symbols.
    std::string source = "abcdefghijklmnopqrstuvwxyz0123456789_-.!*";
    std::string target = "q7w-e2r!t9y_u4i.o0p*a5s1d8f3g6hjklzxcvbnm";
    std::string key = "m3n_b8v.c1x*z6l0k-j9h4g!f2d7s5apoiuytrewq";
    double startAdjustment = 2.37;

    // Whether the values have the right forms, with every character of a record among the symbols.
    bool isSound() const;

    std::string scramble(std::string_view record) const;
    std::string unscramble(std::string_view text) const;
};

}  // namespace gelatrix
