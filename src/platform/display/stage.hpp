#pragma once

#include <chrono>
#include <set>

#include "platform/display/container.hpp"
#include "platform/display/key_code.hpp"
#include "platform/display/tweens.hpp"

namespace gelatrix {

constexpr int FRAME_RATE = 30;

enum class Quality { Low, High };

// The root of the display tree, and the place where input, frames and named events meet it.
// Input may arrive at any time between frames.
class Stage final : public Container, public EventDispatcher<> {
public:
    Stage();
    ~Stage() override;

    Color background = 0;
    int frameRate = FRAME_RATE;                // at 0 no frames run; input, timers and replies still arrive
    Quality quality = Quality::High;           // a hint only: baked art costs the same at either
    std::optional<Rect> fullScreenSourceRect;  // all that the window shows while it fills the screen
    // What the window shows beyond the visible area, as far as it reaches: a pattern that paints all that its painter
    // shows, over the background. None leaves the window black there.
    const DisplayObject* backdrop = nullptr;
    Tweens tweens;

    Signal<> enterFrame;
    Signal<KeyCode> keyDown;
    Signal<KeyCode> keyUp;
    Signal<> activated;
    Signal<> deactivated;
    Signal<> resized;

    // The part of the stage that the window shows.
    const Rect& visibleArea() const { return visibleArea_; }
    void setVisibleArea(const Rect& area);

    // Makes the window show a strip more above and below the area that was set, which stays as the safe area.
    void reserveStrips(double above, double below);
    const Rect& safeArea() const { return safeArea_; }

    // Calls `action` between frames once that much clock time has passed.
    Listener after(std::chrono::milliseconds delay, std::function<void()> action);
    bool hasTimers() const { return !timers.empty(); }
    void runTimers(std::chrono::milliseconds clockTime);

    // Advances every playing clip and every tween, then runs the frame handlers.
    void runFrame();

    // A key that is pressed and released between two frames stays down for one frame.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);

    // None when the pointer leaves the window.
    void movePointer(std::optional<Point> point);
    void pressPointer(Point point);
    void releasePointer(Point point);
    bool showsHandCursor() const;
    DisplayObject* objectUnderPoint(Point point) { return pointerTarget(point); }

    // The first finger down also acts as the pointer.
    void beginTouch(long finger, Point point);
    void moveTouch(long finger, Point point);
    void endTouch(long finger, Point point);

private:
    friend class Container;

    using Target = std::weak_ptr<DisplayObject>;

    struct Timer {
        std::chrono::milliseconds due;
        std::weak_ptr<std::function<void()>> action;
    };

    void retire(std::shared_ptr<DisplayObject> object) { retired.push_back(std::move(object)); }
    std::shared_ptr<DisplayObject> targetAt(Point point);
    void updateHover();

    Rect visibleArea_;
    Rect safeArea_;
    double stripAbove = 0;
    double stripBelow = 0;
    Children retired;

    std::chrono::milliseconds now{0};
    std::vector<Timer> timers;

    std::set<KeyCode> unseenPresses;
    std::set<KeyCode> heldBackReleases;

    std::optional<Point> pointer;
    Target hovered;
    Target pressed;
    std::map<long, Target> touched;
    std::optional<long> pointerFinger;
};

}  // namespace gelatrix
