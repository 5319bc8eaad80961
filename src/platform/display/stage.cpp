/*
 * Turns keys, pointer moves and touches into signals and into events on the object under the
 * point, and runs timers and frames. Hovered, pressed and touched objects are held weakly, so one
 * that is gone by the next event is passed over. A frame moves clips, then tweens, then calls the
 * frame handlers; only after that are held-back key releases sent and the hover worked out again,
 * as objects may have moved under a still pointer.
 */
#include "platform/display/stage.hpp"

namespace gelatrix {
namespace {

void notify(const std::shared_ptr<DisplayObject>& target, PointerEvent event) {
    if (target && target->stage()) target->onPointer(event);
}

}  // namespace

Stage::Stage() {
    stage_ = this;
}

Stage::~Stage() {
    removeAllChildren();
}

void Stage::setVisibleArea(const Rect& area) {
    // It widens as much as it grows taller, so as to keep the window's shape.
    const double strips = stripAbove + stripBelow;
    // With strips of 30 and 30, an area of 400 by 300 gets 60 * 400 / 300 / 2 = 40 on either side,
    // which makes 480 by 360. An empty area would divide by zero.
    const double margin = area.empty() ? 0 : std::round(strips * area.width / area.height / 2);
    const Rect shown{area.x - margin, area.y - stripAbove, area.width + 2 * margin, area.height + strips};
    safeArea_ = area;
    if (std::exchange(visibleArea_, shown) != shown) resized.emit();
}

void Stage::reserveStrips(double above, double below) {
    stripAbove = above;
    stripBelow = below;
    setVisibleArea(safeArea_);
}

Listener Stage::after(std::chrono::milliseconds delay, std::function<void()> action) {
    auto owned = std::make_shared<std::function<void()>>(std::move(action));
    timers.push_back({now + delay, owned});
    return Listener{std::move(owned)};
}

void Stage::runTimers(std::chrono::milliseconds clockTime) {
    now = clockTime;
    std::ranges::stable_sort(timers, {}, &Timer::due);
    const auto waiting = std::ranges::upper_bound(timers, now, {}, &Timer::due);
    // Due timers are copied and leave the list before an action runs, because an action may call
    // `after` and so change the list. A timer set that way waits for the next call, even with no
    // delay.
    const std::vector<Timer> due(timers.begin(), waiting);
    std::erase_if(timers, [&](const Timer& timer) { return timer.due <= now || timer.action.expired(); });
    for (const Timer& timer : due) {
        if (const auto action = timer.action.lock()) (*action)();
    }
}

void Stage::runFrame() {
    advanceClips();
    tweens.advance();
    enterFrame.emit();

    unseenPresses.clear();
    for (const KeyCode key : std::exchange(heldBackReleases, {})) keyUp.emit(key);
    updateHover();
    retired.clear();
}

void Stage::pressKey(KeyCode key) {
    unseenPresses.insert(key);
    // After press, release and press between two frames the key is still down, so the first
    // release is never sent.
    heldBackReleases.erase(key);
    keyDown.emit(key);
}

void Stage::releaseKey(KeyCode key) {
    if (unseenPresses.contains(key)) {
        heldBackReleases.insert(key);
    } else {
        keyUp.emit(key);
    }
}

std::shared_ptr<DisplayObject> Stage::targetAt(Point point) {
    DisplayObject* target = objectUnderPoint(point);
    return target ? target->shared_from_this() : nullptr;
}

void Stage::updateHover() {
    const auto target = pointer ? targetAt(*pointer) : nullptr;
    const auto former = std::exchange(hovered, target).lock();
    if (former == target) return;
    notify(former, PointerEvent::Out);
    notify(target, PointerEvent::Over);
}

void Stage::movePointer(std::optional<Point> point) {
    pointer = point;
    updateHover();
}

void Stage::pressPointer(Point point) {
    movePointer(point);
    pressed = hovered;
    notify(pressed.lock(), PointerEvent::Press);
}

void Stage::releasePointer(Point point) {
    movePointer(point);
    const auto target = hovered.lock();
    const auto origin = std::exchange(pressed, {}).lock();
    // Pressing A and letting go over B sends Release to B and ReleaseOutside to A; letting go over
    // A sends it Release, then Click.
    notify(target, PointerEvent::Release);
    notify(origin, origin == target ? PointerEvent::Click : PointerEvent::ReleaseOutside);
}

bool Stage::showsHandCursor() const {
    const auto target = hovered.lock();
    return target && target->handCursor;
}

void Stage::beginTouch(long finger, Point point) {
    const auto target = targetAt(point);
    touched[finger] = target;
    notify(target, PointerEvent::TouchBegin);
    if (pointerFinger) return;
    pointerFinger = finger;
    pressPointer(point);
}

void Stage::moveTouch(long finger, Point point) {
    if (const auto found = touched.find(finger); found != touched.end()) {
        if (const auto origin = found->second.lock(); origin != targetAt(point)) {
            // A finger that slides off gives up its object for good: sliding back does not restore
            // it, and no TouchEnd follows the TouchOut.
            touched.erase(found);
            notify(origin, PointerEvent::TouchOut);
        }
    }
    if (pointerFinger == finger) movePointer(point);
}

void Stage::endTouch(long finger, Point point) {
    moveTouch(finger, point);
    if (const auto ended = touched.extract(finger)) notify(ended.mapped().lock(), PointerEvent::TouchEnd);
    if (pointerFinger != finger) return;
    pointerFinger.reset();
    releasePointer(point);
    movePointer({});
}

}  // namespace gelatrix
