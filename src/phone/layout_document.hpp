#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/color.hpp"
#include "platform/display/geometry.hpp"

namespace gelatrix {

struct LayoutSize {
    int width;
    int height;
};

struct LayoutResource {
    int id;
    std::string data;  // a PNG file in Base64
    bool unwritten = true;
};

// Something that a phone shows. Rectangles and the text size are fractions of its screen.
struct LayoutElement {
    enum class Type { Image, Button, Dpad, Text };

    struct Asset {
        std::string_view name;
        int resourceRef;
    };

    int id = 0;
    Type type = Type::Image;
    std::string name;  // a button's is the handler that it calls
    int page = 1;
    Rect rect;
    std::optional<Rect> hitRect;
    std::vector<Asset> assets;

    double deadZone = 0.25;  // of a d-pad

    std::string text;
    double textSize = 0;
    Color color = 0;
};

// Tells a phone what to show: images, and elements on numbered pages.
struct LayoutDocument {
    LayoutSize size;
    std::vector<LayoutResource> resources;
    std::vector<LayoutElement> elements;

    // Each takes the first element of that name, if there is one. A removed element leaves its resources behind.
    LayoutElement* find(std::string_view name);
    std::optional<LayoutElement> remove(std::string_view name);

    // Every resource and every element, with page 1 showing.
    std::string wholeText();
    // The elements of one page, and only the resources that no text has carried yet.
    std::string pageText(int page);
};

}  // namespace gelatrix
