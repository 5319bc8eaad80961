/*
 * Keeps the help clip stopped on one page, shows each arrow only where a page lies that way, and
 * announces the help screen once there is a stage.
 */
#include "screens/instructions.hpp"

#include "platform/display/stage.hpp"
#include "util/padora.hpp"

namespace gelatrix {

Instructions::Instructions(const Art& art) : Clip(art) {
    stop();
}

void Instructions::frameScript() {
    child("forward").visible = !onLastFrame();
    child("back").visible = currentFrame() > 1;
    if (stage()) stage()->dispatchEvent(Padora::AT_HELP);
}

void InstructionsNavigationButton::onClick() {
    enclosing<Instructions>().turnPage(name == "forward" ? 1 : -1);
}

}  // namespace gelatrix
