#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// The splat that covers the screen while it changes.
class Transition final : public Clip {
public:
    explicit Transition(const Art& art);

    // Runs `action` once, when the screen is covered, in place of any action that still waits.
    void doTween(std::function<void()> action);
    void doTween(std::string_view screen);

    // Drops the waiting action and uncovers the screen at once.
    void cancel();

private:
    static constexpr int COVERED = 26;

    void onAddedToStage(Stage& stage) override;
    void frameScript() override;

    std::function<void()> pending;
};

}  // namespace gelatrix
