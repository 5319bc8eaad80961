#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

class IceRay;

// A block of ice. Others ask it to break or melt; it alone decides when it is gone and its cell is free.
class IceTile final : public StaticObject {
public:
    enum class State {
        Add,
        AddFillup,
        Static,
        ItemInside,
        Shine,
        LeftWobble,
        RightWobble,
        UpWobble,
        DownWobble,
        Vibrate,
        Flash,
        GooCover,
        Break,
        QuickBreak,
        Melt,
        QuickMelt,
    };

    // Makes a block the occupant of a cell, in place of any other.
    static IceTile& lay(Level& level, Cell cell, State state);
    IceTile(const Art& art, Level& level, Cell cell, State state);

    std::weak_ptr<IceRay> iceRay;  // that laid it
    bool opaque = true;            // it still hides what lies in its cell
    bool coveredByGoo = false;
    bool isBreaking = false;

    State state() const { return state_; }
    bool showsBreak() const { return currentLabel() == "Break" || currentLabel() == "QuickBreak"; }
    // Goo ends every melt after one frame, yet each request still counts toward the block's end.
    bool hasBegunMelting() const { return meltTimer > 0; }

    void shine();
    void wobble(Direction push);
    void vibrate();
    void flash() { state_ = State::Flash; }
    void gooCover();
    void breakBlock(bool sound = true) { startBreak(State::Break, sound); }
    void quickBreakBlock() { startBreak(State::QuickBreak, true); }
    // A slow melt never slows a quick one down: a flame pad asks for one on every frame, also of a block that a chilli
    // is melting quickly.
    void meltBlock() {
        if (state_ != State::QuickMelt) state_ = State::Melt;
    }
    void quickMeltBlock() { state_ = State::QuickMelt; }
    // Gone at once, without a sound, and without marking the distance fields stale.
    void removeBlock();
    void lift(double height);

    void update() override;
    IceTile* asIce() override { return this; }

private:
    bool onCue(std::string_view cue) override;
    void startBreak(State how, bool sound);
    bool hasPlayedOut() const;
    void advanceState();
    void wearAway(int& timer, int shadowGoes, int end);
    void frameControl();
    void spreadGoo();

    State state_;
    bool gooey = false;  // the goo has finished spreading over it
    int shineTimer = 0;
    int breakTimer = 0;  // neither of these is ever reset, so an interrupted break or melt resumes
    int meltTimer = 0;
    std::array<int, 4> gooNextTileTimer{};
};

}  // namespace gelatrix
