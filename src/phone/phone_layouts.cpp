/*
 * Makes the texts that phones get from the layout sheets, in a standard and a wide format.
 * registerWith() must run first: it builds the document of each format, from which pageText()
 * later cuts single pages. D-pads are built when first asked for and then kept, and the level
 * select is built on each call. One builder serves both formats, so element ids do not clash
 * between their documents.
 */
#include "phone/phone_layouts.hpp"

#include <fmt/core.h>

#include "game/brimora_game.hpp"

namespace gelatrix {
namespace {

// A flavour number is an index into this list, so the order matters. Each name is part of an art
// class: "Mint" in the wide format gives DPadSchemeMint_ip5.
constexpr std::array<std::string_view, FLAVORS.size()> PAD_FLAVORS{"Vanilla", "Strawberry", "Choc",      "Sorbet",
                                                                   "Mint",    "Bubblegum",  "Liquorice", "Bacon"};

// Takes out an element that is there only to mark a place.
std::optional<Rect> takeMarker(LayoutDocument& document, std::string_view name) {
    const auto marker = document.remove(name);
    return marker ? std::optional(marker->rect) : std::nullopt;
}

}  // namespace

ScreenClass screenClassOf(const PhoneDevice& phone) {
    constexpr double WIDEST_STANDARD = 1.66;

    if (phone.screenWidth <= phone.screenHeight) return ScreenClass::Portrait;
    // Whole-number division would give 1 for both 480 by 320 and 568 by 320. This gives 1.5, which
    // is Standard, and 1.775, which is Wide.
    const double ratio = static_cast<double>(phone.screenWidth) / phone.screenHeight;
    return ratio > WIDEST_STANDARD ? ScreenClass::Wide : ScreenClass::Standard;
}

PhoneLayouts::Format::Format(ArtLibrary& art, LayoutSize size, const std::string& ending)
    : size(size),
      standardScheme(art.make("StandardScheme" + ending)),
      levelSelectScheme(art.make("LevelScheme" + ending)) {
    std::ranges::transform(PAD_FLAVORS, controlPads.begin(), [&](std::string_view flavor) {
        return art.make(fmt::format("DPadScheme{}{}", flavor, ending));
    });
}

PhoneLayouts::PhoneLayouts(ArtLibrary& art)
    : builder(art), standard(art, {480, 320}, ""), wide(art, {568, 320}, "_ip5") {}

void PhoneLayouts::registerWith(PhoneService& service) {
    for (Format* format : {&standard, &wide}) {
        builder.forgetArtClasses();  // each must carry all of its images
        format->controllerScheme = builder.build(*format->standardScheme, format->size);
        service.registerLayout(format->controllerScheme->wholeText());
    }
    // From here on each document brings its own images, under the ids they had before. Otherwise a
    // d-pad or level select would lack those of art classes already encoded.
    builder.reEncoding = true;
}

std::optional<std::string> PhoneLayouts::pageText(Page page, ScreenClass screen) {
    if (screen == ScreenClass::Portrait) return {};
    // value() throws if registerWith() has not run. The enum's number is the page number, so
    // Page::Menu cuts page 3.
    return formatFor(screen).controllerScheme.value().pageText(static_cast<int>(page));
}

std::optional<std::string> PhoneLayouts::getLevelSelectScheme(ScreenClass screen) {
    if (screen == ScreenClass::Portrait) return {};
    const Format& format = formatFor(screen);
    LayoutDocument document = builder.build(*format.levelSelectScheme, format.size);
    const Store progress = BrimoraGame::getSharedObject();
    // The sheet holds both looks of a level, and one is taken out: with level 3 unlocked,
    // "locked_3" goes and "lvl_3" stays.
    for (int level = 1; level <= BrimoraGame::total_levels; ++level)
        document.remove(fmt::format("{}_{}", BrimoraGame::isUnlockedIn(progress, level) ? "locked" : "lvl", level));
    return document.wholeText();
}

std::string PhoneLayouts::getDpadScheme(int flavor, ScreenClass screen) {
    Format& format = formatFor(screen);
    auto& document = format.dPadMasters.at(flavor);
    // Kept by format and flavour, so the images are encoded once. A flavour out of range throws.
    if (!document) document = buildDpad(*format.controlPads.at(flavor), format.size);
    return document->wholeText();
}

LayoutDocument PhoneLayouts::buildDpad(Clip& sheet, LayoutSize size) {
    LayoutDocument document = builder.build(sheet, size);
    for (const auto& [buttonName, marker] : {std::pair{"btnA", "hita"}, {"btnB", "hitb"}}) {
        const auto hitRect = takeMarker(document, marker);
        // The button is looked up after its marker is removed, since a removal shifts the
        // elements.
        if (LayoutElement* button = document.find(buttonName)) button->hitRect = hitRect;
    }
    const Rect rect = takeMarker(document, "dpadrect").value_or(Rect{});
    builder.addDpad(document, rect, takeMarker(document, "hitrect"));
    return document;
}

}  // namespace gelatrix
