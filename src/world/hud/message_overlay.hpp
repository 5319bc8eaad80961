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

    // Takes away the words of a level that has ended before they left.
    static void clear() {
        Clip& timeline = BrimoraGame::timeline();
        std::vector<DisplayObject*> shown;
        for (const auto& child : timeline.children()) {
            if (dynamic_cast<MessageOverlay*>(child.get())) shown.push_back(child.get());
        }
        for (DisplayObject* overlay : shown) timeline.removeChild(*overlay);
    }

private:
    bool onCue(std::string_view cue) override {
        if (cue == "finished") removeFromParent();
        return cue == "finished";
    }
};

}  // namespace gelatrix
