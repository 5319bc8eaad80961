#pragma once

#include "phone/layout_builder.hpp"
#include "phone/phone_service.hpp"
#include "world/flavors.hpp"

namespace gelatrix {

enum class ScreenClass { Portrait, Standard, Wide };

ScreenClass screenClassOf(const PhoneDevice& phone);

// The pages of the standard sheets that the game sends.
enum class Page {
    Intro = 2,
    Menu = 3,
    Credits = 4,
    Scores = 10,
    Submit = 11,
    Join = 12,
    JoinedFirst = 13,  // and the next three for the other players
    Ready = 17,        // serves for the congratulations too
    Failed = 20,
    Complete = 21,
    Paused = 22,
    Disconnected = 23,
    Tutorial = 24,
};

// The layout sheets in their two sizes, and the texts that phones get of them.
// Encoding images is slow, so only the level select, which changes with the player's progress, is ever built twice.
class PhoneLayouts {
public:
    explicit PhoneLayouts(ArtLibrary& art);

    // Builds the two documents from which pages are cut. It comes before all else.
    void registerWith(PhoneService& service);

    // A phone held upright gets no pages and no level select, but it does get the wide d-pad.
    std::optional<std::string> pageText(Page page, ScreenClass screen);
    std::optional<std::string> getLevelSelectScheme(ScreenClass screen);
    std::string getDpadScheme(int flavor, ScreenClass screen);

private:
    struct Format {
        Format(ArtLibrary& art, LayoutSize size, const std::string& ending);

        LayoutSize size;
        std::shared_ptr<Clip> standardScheme;
        std::shared_ptr<Clip> levelSelectScheme;
        std::array<std::shared_ptr<Clip>, FLAVORS.size()> controlPads;

        std::optional<LayoutDocument> controllerScheme;
        std::array<std::optional<LayoutDocument>, FLAVORS.size()> dPadMasters;
    };

    Format& formatFor(ScreenClass screen) { return screen == ScreenClass::Standard ? standard : wide; }
    LayoutDocument buildDpad(Clip& sheet, LayoutSize size);

    LayoutBuilder builder;
    Format standard;
    Format wide;
};

}  // namespace gelatrix
