/*
 * Looks up the properties of a placement and converts them, falling back to the caller's value
 * where one is missing or unreadable.
 */
#include "platform/display/art.hpp"

namespace gelatrix {

std::string Art::text(std::string_view property, std::string_view otherwise) const {
    if (placement) {
        const auto found = placement->properties.find(property);
        if (found != placement->properties.end()) return found->second;
    }
    return std::string(otherwise);
}

double Art::number(std::string_view property, double otherwise) const {
    const std::string value = text(property);
    // Leaves `otherwise` as it is if no number can be read; \"12px\" gives 12.
    std::from_chars(value.data(), value.data() + value.size(), otherwise);
    return otherwise;
}

Color Art::color(std::string_view property, Color otherwise) const {
    return parseColor(text(property)).value_or(otherwise);
}

}  // namespace gelatrix
