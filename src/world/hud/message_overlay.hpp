#pragma once

#include "game/brimora_game.hpp"
#include "ui/text_box.hpp"
#include "world/cell.hpp"

namespace gelatrix {

// A few words over the middle of the screen, which leave by themselves.
class MessageOverlay final : public Clip {
public:
    using Clip::Clip;

    static void show(std::string text) {
        Clip& timeline = BrimoraGame::timeline();
        Clip& overlay = timeline.addChild(timeline.library().make<MessageOverlay>("MessageOverlay"));
        overlay.moveTo({VIEW_SIZE / 2.0, VIEW_SIZE / 2.0});
        overlay.child("content").child<TextBox>("messageText").setText(std::move(text));
    }

private:
    bool onCue(std::string_view cue) override {
        if (cue == "finished") removeFromParent();
        return cue == "finished";
    }
};

}  // namespace gelatrix
