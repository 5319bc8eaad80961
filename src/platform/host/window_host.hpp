#pragma once

#include <deque>

#include "platform/display/canvas.hpp"
#include "platform/host/presenter.hpp"
#include "platform/platform.hpp"

struct SDL_Cursor;
union SDL_Event;

namespace gelatrix {

// The real window, with its keys, pointer, fingers and sound.
class WindowHost final : public Host {
public:
    // Which part of the stage to show in a window of a given width and height.
    using Framing = std::function<Rect(double, double)>;

    // Starts finding out what draws on this machine, in a copy of this process: make it before any other thread.
    explicit WindowHost(Framing framing);
    ~WindowHost() override;

    // Where this user's saved data for that program belongs.
    static std::filesystem::path dataFolder(const std::string& program);

    // Opens as large as fits comfortably, in the proportions of `preferredShape`. Throws if there is no display.
    void open(const std::string& title, const Rect& preferredShape, const DisplayObject& icon);

    // Steps and shows the platform until the window is closed or the program quits.
    void run(Platform& platform);

    std::chrono::milliseconds elapsed() const override;
    std::chrono::system_clock::time_point wallClock() const override { return std::chrono::system_clock::now(); }
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    bool isFullScreen() const override;
    void setFullScreen(bool fullScreen) override;

private:
    using Clock = std::chrono::steady_clock;

    void openInBrowser(const std::string& url) override;
    void setIcon(const DisplayObject& icon);
    void handle(const SDL_Event& event, Stage& stage);
    Rect frame() const;
    void show(Stage& stage);
    void showAlerts(Http& http);

    const Clock::time_point started = Clock::now();
    Framing framing;
    SDL_Window* window = nullptr;
    std::optional<RendererProbe> probe;
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand;
    Canvas canvas;
    // What the window shows around the canvas, for that frame in its pixels and that visible area.
    Surface around{Rect{}};
    Rect aroundFrame;
    Rect aroundArea;
    bool aroundCropped = false;
    bool exposed = true;
    std::deque<Alert> alerts;
};

}  // namespace gelatrix
