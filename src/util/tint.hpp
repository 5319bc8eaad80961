#pragma once

#include "platform/display/display_object.hpp"

namespace gelatrix::Tint {

// With an amount of 1 the object becomes a flat silhouette of the colour.
inline void setTint(DisplayObject& object, Color color = 0xFFFFFF, double amount = 1) {
    object.colorTransform = ColorTransform::tint(color, amount);
}

}  // namespace gelatrix::Tint
