#pragma once

#include <deque>

#include "accounts/ticker_icon.hpp"
#include "platform/display/clip.hpp"

namespace gelatrix {

// A strip that slides down from the top edge with a message, holds it long enough to be read, and slides back.
class TickerStrip : public Clip {
public:
    explicit TickerStrip(const Art& art);

    // Shows a message, or queues it behind the one shown, which starts over.
    void alert(const std::string& message);
    // Replaces the icon, unless the address is empty.
    void addIcon(const std::string& address, bool isPresent);

    const std::string& message() const { return curMessage; }
    void onPointer(PointerEvent event) override;

private:
    enum class Phase { SlidingIn, InFrame, Complete };

    void startAlert();
    void step();
    void slideOut();
    void finishAlert();
    void removeIcon();

    const double depth;  // how far it comes down
    Phase phase = Phase::Complete;
    std::string curMessage;
    std::deque<std::string> nextMessages;
    int readTime = 0;
    std::shared_ptr<TickerIcon> icon;
    Listener stepping;
};

}  // namespace gelatrix
