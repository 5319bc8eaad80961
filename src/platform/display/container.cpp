/*
 * Keeps the links between a container and its children, and hands frames, bounds, painting and hit
 * tests down the tree. children_ holds owning pointers from back to front, while each child's
 * parent_ is a plain pointer back, so the functions here change both together. The stage is passed
 * on last, when those links already agree.
 */
#include "platform/display/container.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/display/clip.hpp"
#include "platform/display/stage.hpp"

namespace gelatrix {
namespace {

struct DueClip {
    std::shared_ptr<Clip> clip;
    unsigned arrivals;
};

void collectPlaying(Container& container, std::vector<DueClip>& due) {
    for (const auto& child : container.children()) {
        Container* nested = child->asContainer();
        if (!nested) continue;
        // The pair shares ownership with the child but points at its Clip, so a clip that a script
        // removes lives until the pass ends.
        if (Clip* clip = nested->asClip(); clip && clip->isPlaying()) due.push_back({{child, clip}, clip->arrivals()});
        if (!nested->children().empty()) collectPlaying(*nested, due);
    }
}

bool isWithin(const DisplayObject& object, const Container& root) {
    const Container* ancestor = object.parent();
    while (ancestor && ancestor != &root) ancestor = ancestor->parent();
    return ancestor != nullptr;
}

}  // namespace

// Children may be held elsewhere and outlive their container, so their pointers back are cleared.
Container::~Container() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    child->removeFromParent();
    child->parent_ = this;
    // The index counts after the removal above: with A on top of nothing in [A, B, C], addChild(A)
    // passes 3, which is cut to 2 and gives [B, C, A].
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->setStage(stage());
}

void Container::removeChild(DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    if (found == children_.end()) return;
    // Owns the child until the function returns, as the list may have held the last reference.
    const auto removed = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    child.layer = NO_LAYER;
    // Comes before setStage, which clears the stage that this reads.
    if (Stage* left = child.stage()) left->retire(removed);
    child.setStage(nullptr);
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Container::bringToFront(DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    // Bringing B forward turns [A, B, C, D] into [A, C, D, B]; the child never leaves the stage.
    if (found != children_.end()) std::rotate(found, found + 1, children_.end());
}

void Container::advanceClips() {
    std::vector<DueClip> due;
    collectPlaying(*this, due);
    for (const auto& [clip, arrivals] : due) {
        // An earlier script may have stopped it, removed it, or sent it to a frame that nobody has seen yet.
        if (clip->isPlaying() && clip->arrivals() == arrivals && isWithin(*clip, *this)) clip->nextFrame();
    }
}

Rect Container::bounds() const {
    Rect all;
    for (const auto& child : children_) all = all.united(child->boundsInParent());
    return mask ? all.intersected(*mask) : all;
}

void Container::paint(const Painter& painter) const {
    for (const auto& child : children_) child->draw(painter);
}

bool Container::covers(Point point) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        const auto inChild = child->reachedAt(point);
        return inChild && child->covers(*inChild);
    });
}

DisplayObject* Container::named(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

void Container::throwMissing(std::string_view childName) const {
    throw std::logic_error(fmt::format("{} has no child \"{}\" of the kind needed", description(), childName));
}

}  // namespace gelatrix
