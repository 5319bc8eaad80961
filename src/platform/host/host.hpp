#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace gelatrix {

struct Alert {
    std::string title;
    std::string message;
    std::string button;
    std::function<void()> onClose;
};

// What the program asks of the system around it: a real window provides it, and so does a headless run.
class Host {
public:
    virtual ~Host() = default;

    // Clock time since the program started.
    virtual std::chrono::milliseconds elapsed() const = 0;
    virtual std::chrono::system_clock::time_point wallClock() const = 0;

    // Opens an http or https address in the browser, and ignores any other.
    void openPage(const std::string& url);

    // Calls a function of the web page that hosts the program. Returns whether there is one: a desktop has none.
    virtual bool callHostingPage(const std::string&, const std::vector<std::string>&) { return false; }

    // Shown between frames.
    virtual void showAlert(Alert alert) = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;

    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

private:
    virtual void openInBrowser(const std::string& url) = 0;

    bool quitting = false;
};

}  // namespace gelatrix
