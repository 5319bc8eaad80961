#pragma once

#include "platform/display/display_object.hpp"

namespace gelatrix {

// A display object made of others, which are drawn in order.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    bool pointerChildren = true;  // false makes it one target, or none, for the pointer

    const Children& children() const { return children_; }

    // Puts a child on top, taking it from its former parent.
    template <class T>
    T& addChild(std::shared_ptr<T> child) {
        T& added = *child;
        addChildAt(std::move(child), children_.size());
        return added;
    }
    void addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    // An object that leaves the stage lives to the end of the frame, so it may remove itself from its own handler.
    void removeChild(DisplayObject& child);
    void removeAllChildren();
    void bringToFront(DisplayObject& child);

    // The child with that instance name, if there is one and it is a T.
    template <class T = Clip>
    T* findChild(std::string_view childName) const {
        return dynamic_cast<T*>(named(childName));
    }
    // The same, for a child that the art must have: it throws if there is none.
    template <class T = Clip>
    T& child(std::string_view childName) const {
        T* found = findChild<T>(childName);
        if (!found) throwMissing(childName);
        return *found;
    }

    // Moves every playing clip in this tree on by one frame, parents before their children.
    void advanceClips();

    Rect bounds() const override;
    void paint(const Painter& painter) const override;
    Container* asContainer() final { return this; }

protected:
    bool covers(Point point) const override;
    virtual std::string description() const { return name; }

private:
    friend class Clip;

    DisplayObject* named(std::string_view childName) const;
    [[noreturn]] void throwMissing(std::string_view childName) const;

    Children children_;
};

}  // namespace gelatrix
