#pragma once

#include "platform/display/symbol.hpp"

namespace gelatrix {

class ArtLibrary;

// What a display object is made from: its art class and, if a timeline places it, that placement.
struct Art {
    ArtLibrary& library;
    const Symbol& symbol;
    const Layer* placement = nullptr;

    std::string_view instanceName() const { return placement ? std::string_view(placement->name) : ""; }

    // The properties that the placement gives, such as `align=center`.
    std::string text(std::string_view property, std::string_view otherwise = "") const;
    double number(std::string_view property, double otherwise = 0) const;
    Color color(std::string_view property, Color otherwise) const;
};

}  // namespace gelatrix
