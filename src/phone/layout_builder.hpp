#pragma once

#include "phone/layout_document.hpp"
#include "platform/display/art_library.hpp"

namespace gelatrix {

// Makes layout documents from sheets: clips whose frames are the pages and whose named children are the elements.
// Ids rise across all the documents of one builder, since a phone keeps the images of those that it has had.
class LayoutBuilder {
public:
    explicit LayoutBuilder(ArtLibrary& art) : art(art) {}

    // Off, an art class that has been encoded before adds no resource. On, it adds one again under the same id.
    bool reEncoding = false;
    void forgetArtClasses() { resourceOfClass.clear(); }

    // `size` is the part of the sheet that stands for the whole screen. The sheet is left on its last frame.
    LayoutDocument build(Clip& sheet, LayoutSize size);
    void addDpad(LayoutDocument& document, const Rect& rect, const std::optional<Rect>& hitRect);

private:
    void addChild(LayoutDocument& document, DisplayObject& child, int page);
    int resourceFor(LayoutDocument& document, const Clip& clip);

    ArtLibrary& art;
    int lastElementId = 0;
    int lastResourceId = 0;
    std::map<std::string, int> resourceOfClass;
};

}  // namespace gelatrix
