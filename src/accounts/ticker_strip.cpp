/*
 * Takes a message through sliding in, holding and sliding out, driven by a frame listener that is
 * connected only while a message is up. An empty current message marks the strip as idle, so the
 * end of a message clears it before the queue is looked at. A restart leaves the strip at its
 * present height and slides on from there.
 */
#include "accounts/ticker_strip.hpp"

#include <cmath>
#include <sstream>

#include "game/brimora_game.hpp"
#include "platform/display/text_field.hpp"
#include "platform/log.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

constexpr int SHORTEST_MESSAGE = 4;
constexpr double ICON_Y = -45;

struct Size {
    std::string_view label;
    int shortest;  // of the messages that it is for
    double textX;
    double textWidth;
    double iconX;
};

// Runs from long to short because the first match wins: 50 characters miss large and take medium.
// The 0 in the last row matches even an empty message, so the search always finds a size.
constexpr Size SIZES[] = {{"large", 86, -220, 400, 180}, {"medium", 46, -160, 280, 120}, {"small", 0, -100, 160, 60}};

int countCharacters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, beginsCharacter));
}

const Size& sizeFor(std::string_view message) {
    return *std::ranges::find_if(SIZES, [&](const Size& size) { return countCharacters(message) >= size.shortest; });
}

// Breaks a message between its words into as many lines as the strip has room for.
std::string wrapped(const std::string& message, double width) {
    constexpr double LETTER_WIDTH = 6.2;
    constexpr int MOST_LINES = 3;

    std::string text;
    int lines = 1;
    int column = 0;
    std::istringstream words(message);
    for (std::string word; words >> word;) {
        // `column` already counts the space after the last word. At a width of 160, 25 characters
        // make 155 and fit, while 26 make 161.2 and break the line. A word at the start of a line
        // stays whole, however long.
        if (column > 0 && (column + countCharacters(word)) * LETTER_WIDTH > width) {
            if (++lines > MOST_LINES) return text + "...";
            column = 0;
        }
        if (!text.empty()) text += column == 0 ? '\n' : ' ';
        text += word;
        column += countCharacters(word) + 1;
    }
    return text;
}

}  // namespace

TickerStrip::TickerStrip(const Art& art) : Clip(art), depth(std::floor(bounds().height)) {
    stop();
    visible = false;
    takesPointer = true;
}

void TickerStrip::alert(const std::string& message) {
    parent()->bringToFront(*this);
    // An empty message is dropped here as well, so callers can pass on a reply's message without a
    // test.
    if (countCharacters(message) < SHORTEST_MESSAGE || BrimoraGame::timeline().currentLabel() == "title_screen") return;

    if (curMessage.empty()) curMessage = message;
    else if (message == curMessage) trace("Brimora Alert :: Message has been sent twice!");
    else nextMessages.push_back(message);
    startAlert();
}

void TickerStrip::startAlert() {
    constexpr int LEAST_READ_TIME = 60;
    constexpr int FRAMES_PER_CHARACTER = 2;

    // 50 characters give 60 + 2 * 50 = 160 frames.
    readTime = LEAST_READ_TIME + FRAMES_PER_CHARACTER * countCharacters(curMessage);
    const Size& size = sizeFor(curMessage);
    gotoAndStop(size.label);

    auto& text = child<TextField>("txt");
    TextField::Style style = text.style();
    style.width = size.textWidth;
    text.setStyle(style);
    text.x = size.textX;
    text.setText(wrapped(curMessage, size.textWidth));

    BrimoraGame::effects().playSound("ticker_alert");
    phase = Phase::SlidingIn;
    visible = true;
    if (!stepping) stepping = stage()->enterFrame.connect([this] { step(); });
}

void TickerStrip::onPointer(PointerEvent event) {
    if (event == PointerEvent::Click && phase == Phase::InFrame) readTime = 0;
}

void TickerStrip::step() {
    // The icon has no children until its picture has loaded, and the emblem shows until then.
    child("emblem").visible = !icon || icon->children().empty();
    if (phase == Phase::SlidingIn) {
        // Rounding up moves a whole y by at least 1, so it reaches `depth` instead of creeping
        // towards it: for a depth of 50, it goes 0, 10, 18, 25. The equality test below needs
        // `depth` to be whole too.
        y = std::min(std::ceil(0.8 * y + 0.2 * depth), depth);
        if (y == depth) phase = Phase::InFrame;
        return;  // the hold starts on the next frame
    }
    // The hold, the way up and the end follow on from each other within the frame.
    if (readTime > 0) --readTime;
    if (readTime == 0 && phase == Phase::InFrame) slideOut();
    if (phase == Phase::Complete) finishAlert();
}

void TickerStrip::slideOut() {
    // Removing the icon makes the handover happen once, on the first frame of the way up. In full
    // screen the icon stays and leaves with the strip.
    if (Host& host = BrimoraGame::platform().host; icon && icon->isPresent && !host.isFullScreen()) {
        const auto decimal = [](double number) { return std::to_string(std::lround(number)); };
        host.callHostingPage("top.takeAvatarIcon", {decimal(x + icon->x), decimal(y + icon->y)});
        removeIcon();
    }
    // Rounding down takes off at least 1, so y ends at exactly 0 and the test below is met.
    y = std::floor(0.92 * y);
    if (y == 0) phase = Phase::Complete;
}

void TickerStrip::finishAlert() {
    stepping.reset();
    visible = false;
    curMessage.clear();
    removeIcon();
    if (nextMessages.empty()) return;
    curMessage = std::move(nextMessages.front());
    nextMessages.pop_front();
    startAlert();
}

void TickerStrip::addIcon(const std::string& address, bool isPresent) {
    if (address.empty()) return;
    removeIcon();
    icon = std::make_shared<TickerIcon>(address, isPresent);
    icon->name = "icon";
    // The place depends on the current message, so `alert` has to come before this call.
    icon->moveTo({sizeFor(curMessage).iconX, ICON_Y});
    addChild(icon);
}

void TickerStrip::removeIcon() {
    if (icon) std::exchange(icon, nullptr)->removeFromParent();
}

}  // namespace gelatrix
