/*
 * Lays out the panel and runs its opening and closing, both set off by the menu's events. The
 * entries are added once, and each opening picks and stacks those of the current mode, so a mode
 * set while the panel is open takes effect at the next opening. The menu's `isOpen` flag changes
 * together with the panel's visibility.
 */
#include "api/elements/api_holder.hpp"

#include "platform/display/stage.hpp"
#include "util/tint.hpp"

namespace gelatrix {
namespace {

constexpr double TOP_HEIGHT = 20;
constexpr double ENTRY_X = -20;
constexpr int POP_FRAMES = 3;

}  // namespace

// The sections join as bottom, middle and top, since members are initialised in the order of their
// declaration. Entries come later and so lie over all three.
ApiHolder::ApiHolder(ArtLibrary& library, Brimora_API& menu, Color color)
    : menu(menu), bottom(addSection(library, "ApiBottom", color)), middle(addSection(library, "ApiMiddle", color)) {
    addSection(library, "ApiTop", color);
    middle.y = TOP_HEIGHT;
    visible = false;
    takesPointer = true;  // a click between two entries must not reach the cover
}

Clip& ApiHolder::addSection(ArtLibrary& library, std::string_view className, Color color) {
    Clip& section = addChild(library.make(className));
    Tint::setTint(section.child<DisplayObject>("tintArea"), color);
    return section;
}

void ApiHolder::addEntry(std::shared_ptr<ApiEntry> entry) {
    entry->x = ENTRY_X;
    entries.push_back(&addChild(std::move(entry)));
}

void ApiHolder::onAddedToStage(Stage& stage) {
    whileOnStage(menu.addEventListener(ApiEvent::MENU_OPEN, [this, &stage](const ApiEvent&) { open(stage); }));
    whileOnStage(menu.addEventListener(ApiEvent::MENU_CLOSE, [this, &stage](const ApiEvent&) { close(stage); }));
}

void ApiHolder::update() {
    double top = TOP_HEIGHT;
    for (ApiEntry* entry : entries) {
        entry->visible = entry->showsIn(menu.mode);
        entry->y = entry->visible ? top : 0;
        if (entry->visible) top += entry->height();
    }
    bottom.y = top;
    // Two rows of height 30 put the bottom at 20 + 60 = 80 and scale the middle by 60, which suits
    // art one unit high.
    middle.scaleY = top - TOP_HEIGHT;
}

void ApiHolder::open(Stage& stage) {
    // The layout has to be ready before the panel is shown.
    update();
    visible = menu.isOpen = true;
    stage.tweens.cancel(*this);
    stage.tweens.add(*this, {.frames = POP_FRAMES, .scale = 1.025});
    stage.tweens.add(*this, {.frames = POP_FRAMES, .delay = POP_FRAMES, .scale = 1});
}

void ApiHolder::close(Stage& stage) {
    stage.tweens.cancel(*this);
    stage.tweens.add(*this, {.frames = POP_FRAMES, .scale = 0.94});
    // The panel still counts as open until this second tween ends, 3 + 3 = 6 frames after the
    // close began.
    stage.tweens.add(*this, {.frames = POP_FRAMES, .delay = POP_FRAMES, .scale = 1, .onComplete = [this] {
                                 visible = menu.isOpen = false;
                             }});
}

}  // namespace gelatrix
