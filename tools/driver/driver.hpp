#pragma once

#include <iosfwd>

#include "app/application.hpp"
#include "driver/scratch_folder.hpp"
#include "platform/display/canvas.hpp"
#include "platform/host/headless_host.hpp"

namespace gelatrix {

// Runs the real application with no window and no audio device, on a simulated clock. Whatever fails throws.
class Driver {
public:
    // Without a save folder it uses a throw-away one, and without a seed, 1.
    explicit Driver(Settings settings = {});

    Platform& platform() { return application.platform; }
    Stage& stage() { return application.platform.stage; }

    // Runs a script (see docs/tools.md); a failure names its line.
    void run(std::istream& script, std::ostream& output);
    void run(const std::string& script);

    void wait(int frames = 1);
    // Runs frames until `done`, at most `limit` of them, and lets real time pass while a request is under way.
    bool runUntil(const std::function<bool()>& done, int limit);

    void click(Point point);
    // Clicks the topmost visible object with that instance or class name.
    void click(std::string_view name) { click(locate(name)); }
    Point locate(std::string_view name);
    DisplayObject* findVisible(std::string_view name);

    // What the window would show.
    const Surface& picture();
    // One line of JSON.
    std::string state();
    // A top-level field of the state, as a script writes it.
    std::string field(const std::string& name);

private:
    void execute(const std::vector<std::string>& words, std::ostream& output);

    ScratchFolder scratch;

public:
    HeadlessHost host;
    Application application;

private:
    Canvas canvas;
};

// The topmost visible object with that instance or class name, and the middle of it.
DisplayObject* findIn(DisplayObject& object, std::string_view name);
Point locateIn(Stage& stage, std::string_view name);

void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace gelatrix
