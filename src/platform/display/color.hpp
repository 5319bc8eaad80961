#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gelatrix {

// 0xRRGGBB.
using Color = std::uint32_t;

// Channel 0 is red, 1 green and 2 blue.
constexpr int channel(Color color, int index) {
    return static_cast<int>(color >> (16 - 8 * index)) & 0xFF;
}

// Reads "#RRGGBB" or "0xRRGGBB".
inline std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != (text.starts_with('#') ? 7 : text.starts_with("0x") ? 8 : 0) || text.empty()) return {};
    Color color = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(end - 6, end, color, 16).ptr != end) return {};
    return color;
}

// Each of red, green and blue becomes value * multiplier + offset.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};

    // Blends towards `color`: an amount of 1 leaves a flat silhouette.
    static ColorTransform tint(Color color, double amount) {
        ColorTransform result;
        for (int i = 0; i < 3; ++i) {
            result.multiplier[i] = static_cast<float>(1 - amount);
            result.offset[i] = static_cast<float>(channel(color, i) * amount);
        }
        return result;
    }

    // Turns white into `color` and leaves dark lines dark.
    static ColorTransform multiply(Color color) {
        ColorTransform result;
        for (int i = 0; i < 3; ++i) result.multiplier[i] = static_cast<float>(channel(color, i)) / 255;
        return result;
    }

    // The right-hand transform applies first.
    ColorTransform operator*(const ColorTransform& inner) const {
        ColorTransform result;
        for (int i = 0; i < 3; ++i) {
            result.multiplier[i] = multiplier[i] * inner.multiplier[i];
            result.offset[i] = multiplier[i] * inner.offset[i] + offset[i];
        }
        return result;
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace gelatrix
