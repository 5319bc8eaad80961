#pragma once

#include "platform/display/art.hpp"
#include "platform/display/container.hpp"

namespace gelatrix {

// An instance of an art class: a picture, or a timeline whose frames, counted from 1, make its children.
// Going to a frame makes that frame's new children, at their frame 1, and runs its script, all at once.
class Clip : public Container {
public:
    // The children of frame 1 exist when a derived constructor runs; its cues follow once the clip is complete.
    explicit Clip(const Art& art);

    const std::string& className() const { return symbol.name; }
    ArtLibrary& library() const { return library_; }
    bool isPicture() const { return symbol.isPicture(); }

    int currentFrame() const { return frame; }
    int totalFrames() const { return symbol.totalFrames(); }
    bool onLastFrame() const { return frame == totalFrames(); }
    const std::string& currentLabel() const { return label->name; }
    bool hasLabel(std::string_view labelName) const { return symbol.findLabel(labelName); }
    const std::vector<Label>& labels() const { return symbol.labels; }
    bool isPlaying() const { return playing; }

    // The animation under the label shown: the first child that is a timeline. Throws if there is none.
    Clip& animation() const;

    void play() { playing = totalFrames() > 1; }
    void stop() { playing = false; }

    // Going to the frame or label already shown rebuilds nothing. A label that the art lacks throws.
    void gotoAndPlay(int target) { go(target, true); }
    void gotoAndStop(int target) { go(target, false); }
    void gotoAndPlay(std::string_view labelName);
    void gotoAndStop(std::string_view labelName);
    // Plays a label from its start with new children, even if it is the one shown.
    void replay(std::string_view labelName);

    Rect bounds() const override { return isPicture() ? symbol.bounds : Container::bounds(); }
    void paint(const Painter& painter) const override;
    Clip* asClip() final { return this; }

    // Counts the frames that it has arrived on.
    unsigned arrivals() const { return arrivals_; }

protected:
    // Runs on arriving at any frame, once its children exist.
    virtual void frameScript() {}
    // Hears a cue of this clip's timeline or of one nested in it. Returns whether the cue was meant for it.
    virtual bool onCue(std::string_view) { return false; }
    // How a cue reaches `onCue`.
    virtual bool hearCue(std::string_view cue) { return onCue(cue); }

    bool covers(Point point) const override {
        return isPicture() ? bounds().contains(point) : Container::covers(point);
    }
    std::string description() const override;

private:
    friend class ArtLibrary;
    friend class Container;

    void nextFrame() { go(frame == label->last ? label->next : frame + 1, true); }
    void go(int target, bool keepPlaying);
    void arrive(int target);
    void buildFrame();
    void place(int index);
    void runScripts();
    void send(std::string_view cue);
    const Label& requireLabel(std::string_view labelName) const;

    ArtLibrary& library_;
    const Symbol& symbol;
    const Label* label;
    std::vector<bool> placedLayers;  // a placed child that code has removed stays away until its layer starts again
    int frame = 1;
    unsigned arrivals_ = 0;
    bool playing;
    bool scriptDue = true;
};

}  // namespace gelatrix
