/*
 * Runs timelines. Each move to another frame ends in `arrive`, which sets the frame and label,
 * lets `buildFrame` remove, pose and place children, and then runs the scripts. Scripts run from
 * the children up to the clip itself, followed by the frame's cues, which climb through the
 * parents until one accepts them. A script may go to another frame or remove clips midway, so the
 * loops here work on copies, check again or hold owners.
 */
#include "platform/display/clip.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/display/art_library.hpp"

namespace gelatrix {
namespace {

// Both ends count: a run from 3 to 5 holds three frames.
bool spans(const auto& run, int frame) {
    return frame >= run.first && frame <= run.last;
}

}  // namespace

Clip::Clip(const Art& art)
    : library_(art.library),
      symbol(art.symbol),
      label(&symbol.labels.front()),
      placedLayers(symbol.layers.size()),
      playing(totalFrames() > 1) {
    if (!symbol.mask.empty()) mask = symbol.mask;
    buildFrame();
}

Clip& Clip::animation() const {
    for (const auto& child : children()) {
        if (Clip* clip = child->asClip(); clip && !clip->isPicture()) return *clip;
    }
    throw std::logic_error(description() + " has no animation");
}

void Clip::gotoAndPlay(std::string_view labelName) {
    // For the label already shown this does nothing, so a stopped clip stays stopped.
    if (labelName != currentLabel()) go(requireLabel(labelName).first, true);
}

void Clip::gotoAndStop(std::string_view labelName) {
    go(labelName == currentLabel() ? frame : requireLabel(labelName).first, false);
}

void Clip::replay(std::string_view labelName) {
    const Label& target = requireLabel(labelName);
    const auto self = weak_from_this().lock();
    for (const auto& child : Children(children())) {
        const bool placed = child->layer != NO_LAYER;
        // Only layers that lie wholly within the label start anew. For a label on frames 5 to 9, a
        // layer on 6 to 9 is rebuilt and one on 1 to 9 keeps its child.
        if (placed && spans(target, symbol.layers[child->layer].first) &&
            spans(target, symbol.layers[child->layer].last)) {
            placedLayers[child->layer] = false;
            removeChild(*child);
        }
    }
    play();
    // `go` would do nothing if the clip were already on the label's first frame.
    arrive(target.first);
}

void Clip::go(int target, bool keepPlaying) {
    target = std::clamp(target, 1, totalFrames());
    // Comes before arriving, so that a stop on the target frame or in its script has the last
    // word.
    keepPlaying ? play() : stop();
    if (target != frame) arrive(target);
}

void Clip::arrive(int target) {
    const auto self = weak_from_this().lock();  // a script may drop the last other owner
    frame = target;
    // The labels together must cover every frame, since the result is used without a check.
    if (!spans(*label, frame)) label = &*std::ranges::find_if(symbol.labels, [&](auto& l) { return spans(l, frame); });
    ++arrivals_;
    scriptDue = true;
    buildFrame();
    runScripts();
}

void Clip::buildFrame() {
    // The search needs `stops` in ascending order.
    if (std::ranges::binary_search(symbol.stops, frame)) stop();

    // Walks backwards, and is cut to the present size in case a removal takes other children
    // along.
    for (std::size_t i = children_.size(); i > 0; i = std::min(i - 1, children_.size())) {
        DisplayObject& child = *children_[i - 1];
        if (child.layer == NO_LAYER) continue;
        const Layer& placed = symbol.layers[child.layer];
        if (!spans(placed, frame)) {
            removeChild(child);
        } else if (placed.poses.size() > 1) {
            // A layer that starts on frame 3 shows its pose 2 on frame 5. Layers with a single
            // pose are left alone, so a position set by code lasts.
            static_cast<Pose&>(child) = placed.poses[frame - placed.first];
        }
    }

    bool placedAny = false;
    for (std::size_t index = 0; index < symbol.layers.size(); ++index) {
        const bool due = spans(symbol.layers[index], frame);
        if (due && !placedLayers[index]) {
            place(static_cast<int>(index));
            placedAny = true;
        }
        placedLayers[index] = due;
    }

    // They enter the stage together, so that each can find its siblings as it does.
    if (!placedAny || !stage()) return;
    // Goes through a copy and checks the parent, so a child removed on the way is passed over.
    for (const auto& child : Children(children())) {
        if (child->parent() == this) child->setStage(stage());
    }
}

void Clip::place(int index) {
    const Layer& placed = symbol.layers[index];
    auto child = library_.instantiate(placed);
    static_cast<Pose&>(*child) = placed.poses[placed.poses.size() > 1 ? frame - placed.first : 0];
    child->name = placed.name;
    child->layer = index;
    // Set before the moves below, whose cues may have to climb to this clip.
    child->parent_ = this;
    Clip* clip = child->asClip();
    // Keeps placed children in the order of their layers, whenever each one appears.
    children_.insert(std::ranges::find_if(children_, [&](auto& other) { return other->layer > index; }),
                     std::move(child));

    if (!clip) return;
    if (!placed.show.empty()) clip->gotoAndPlay(placed.show);
    if (placed.start > 0) clip->gotoAndPlay(placed.start);
    // Comes last, because both moves above set the clip playing.
    if (placed.frozen) clip->stop();
}

void Clip::runScripts() {
    // Clearing the flag first makes the scripts run once per arrival, even if one of them leads
    // back here.
    if (!std::exchange(scriptDue, false)) return;
    // If a script goes to another frame, that arrival has already run its own scripts, so the rest
    // of this one is dropped.
    const unsigned arrival = arrivals_;
    // NOLINTNEXTLINE(modernize-loop-convert): a script may add or remove children
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (Clip* clip = children_[i]->asClip(); clip && clip->scriptDue) {
            const auto keptAlive = children_[i];
            clip->runScripts();
        }
    }
    if (arrival == arrivals_) frameScript();
    for (const Cue& cue : symbol.cues) {
        if (cue.frame == frame && arrival == arrivals_) send(cue.name);
    }
}

void Clip::send(std::string_view cue) {
    // Starts with this clip, so the nearest one that accepts the cue keeps it from those further
    // out.
    for (Container* listener = this; listener; listener = listener->parent()) {
        const auto keptAlive = listener->weak_from_this().lock();
        if (Clip* clip = listener->asClip(); clip && clip->hearCue(cue)) return;
    }
}

const Label& Clip::requireLabel(std::string_view labelName) const {
    const Label* found = symbol.findLabel(labelName);
    if (!found) throw std::logic_error(fmt::format("{} has no label \"{}\"", description(), labelName));
    return *found;
}

std::string Clip::description() const {
    return fmt::format("the art {} (on frame {})", className().empty() ? name : className(), frame);
}

void Clip::paint(const Painter& painter) const {
    if (!isPicture()) return Container::paint(painter);
    // Checks visibility first, so a picture out of view isn't decoded.
    if (painter.shows(symbol.bounds)) painter.draw(library_.pixels(symbol, painter.zoom()));
}

}  // namespace gelatrix
