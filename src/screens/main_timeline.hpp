#pragma once

#include "api/events/api_event.hpp"
#include "platform/display/clip.hpp"

namespace gelatrix {

// The game's root: a clip with one labelled frame for each screen, which stays where it is sent.
class MainTimeline final : public Clip {
public:
    explicit MainTimeline(const Art& art);

private:
    void frameScript() override;

    void initButtons();
    void buildOptionsMenu();
    void onOptionsMenuReady();
    static void onButton(const ApiEvent& event);
    static void onSwitch(const ApiEvent& event);
    static void onMenuOpen(const ApiEvent&);
    static void onMenuClose(const ApiEvent&);
};

}  // namespace gelatrix
