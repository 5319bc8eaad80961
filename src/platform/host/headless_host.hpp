#pragma once

#include <vector>

#include "platform/host/host.hpp"
#include "platform/platform.hpp"

namespace gelatrix {

// A host with no window and no audio device, whose clock moves only when it steps. It keeps what it is asked to show.
class HeadlessHost final : public Host {
public:
    std::vector<std::string> openedPages;
    std::vector<Alert> alerts;
    std::vector<std::pair<std::string, std::vector<std::string>>> pageCalls;
    std::chrono::system_clock::time_point startTime = std::chrono::system_clock::now();

    // Lets a frame's time pass and steps the platform.
    void step(Platform& platform) {
        ++steps;
        platform.mixer.skip(1.0 / FRAME_RATE);
        platform.step();
    }

    std::chrono::milliseconds elapsed() const override { return std::chrono::milliseconds(steps * 1000 / FRAME_RATE); }
    std::chrono::system_clock::time_point wallClock() const override { return startTime + elapsed(); }
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    bool callHostingPage(const std::string& function, const std::vector<std::string>& arguments) override {
        pageCalls.emplace_back(function, arguments);
        return true;
    }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool wanted) override { fullScreen = wanted; }

private:
    void openInBrowser(const std::string& url) override { openedPages.push_back(url); }

    long steps = 0;
    bool fullScreen = false;
};

}  // namespace gelatrix
