#pragma once

#include <optional>
#include <string>

#include "platform/display/painter.hpp"
#include "platform/signal.hpp"

namespace gelatrix {

class Clip;
class Container;
class Stage;

enum class PointerEvent {
    Over,
    Out,
    Press,
    Release,         // on this object, wherever the press was
    ReleaseOutside,  // of a press on this object
    Click,           // follows Release when the press was on this object too
    TouchBegin,
    TouchEnd,
    TouchOut,  // a finger that began on this object slid off it
};

// Anything that can stand in the display tree. Parents own their children, so make one with std::make_shared.
class DisplayObject : public Pose, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    bool visible = true;
    std::optional<Rect> mask;  // in its own coordinates: nothing outside it is drawn or hit

    bool takesPointer = false;  // otherwise the pointer passes through to what lies beneath
    bool handCursor = false;

    Container* parent() const { return parent_; }
    Stage* stage() const { return stage_; }  // none while it is not on the stage
    void removeFromParent();

    // The rectangle around all that it shows, in its own coordinates and in its parent's.
    virtual Rect bounds() const = 0;
    Rect boundsInParent() const { return matrix() * bounds(); }
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    Matrix toStage() const;

    // Paints it in its pose, if it is visible.
    void draw(const Painter& painter) const;
    // Paints it at the painter's origin, whatever its pose.
    virtual void paint(const Painter& painter) const = 0;

    virtual void onPointer(PointerEvent) {}
    virtual Clip* asClip() { return nullptr; }
    virtual Container* asContainer() { return nullptr; }

protected:
    virtual void onAddedToStage(Stage&) {}
    virtual void onRemovedFromStage() {}
    // Holds a listener until this object leaves the stage.
    void whileOnStage(Listener listener) { stageListeners.push_back(std::move(listener)); }

    // Whether it shows anything at a point of its own coordinates.
    virtual bool covers(Point point) const { return bounds().contains(point); }

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    std::optional<Point> reachedAt(Point pointInParent) const;
    DisplayObject* pointerTarget(Point pointInParent);
    void setStage(Stage* stage);

    static constexpr int NO_LAYER = 1 << 30;

    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    int layer = NO_LAYER;  // of its parent's timeline
    std::vector<Listener> stageListeners;
};

// A weak reference to an object that a std::shared_ptr owns.
template <class T>
std::weak_ptr<T> weak(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace gelatrix
