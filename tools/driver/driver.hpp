#pragma once

#include <iosfwd>

#include "app/application.hpp"
#include "driver/rule_checker.hpp"
#include "driver/scratch_folder.hpp"
#include "platform/display/canvas.hpp"
#include "platform/host/headless_host.hpp"
#include "world/level_document.hpp"

namespace gelatrix {

class Level;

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

    // Keyboard players for the next `start`: sets 0 and 1, flavours 0 and 1.
    int players = 1;
    // Goes straight to the game screen, with the level built and no frame of it run.
    void start(int levelNumber);
    void start(LevelDocument document, int levelNumber = 2);
    // A level's number or its file, as a script names it.
    void start(const std::string& level);
    // Throws if no level is running.
    Level& level();

    // Runs frames. What the services in this process were asked before a frame is answered in it.
    void wait(int frames = 1);
    std::function<void()> afterEachFrame;
    // From now on, each frame is looked at for a breach of the rules (see RuleChecker). Each rule that a frame broke is
    // handed to `onBreach`; without one, the first breach is thrown.
    void checkRules(std::function<void(const std::string&)> onBreach = {}) {
        rules.emplace();
        breachFound = std::move(onBreach);
    }
    // Runs frames until `done`, at most `limit` of them, and lets real time pass while a request is under way.
    bool runUntil(const std::function<bool()>& done, int limit);

    // Holds a key down for that many frames.
    void hold(KeyCode key, int frames = 1);
    void click(Point point);
    // Clicks the topmost visible object with that instance or class name.
    void click(std::string_view name) { click(locate(name)); }
    Point locate(std::string_view name);
    DisplayObject* findVisible(std::string_view name);

    // What the window would show: the stage's visible area.
    const Surface& picture();
    // All that a window of that shape, in pixels, shows: the visible area in its middle and the stage's surroundings
    // as far as the window reaches.
    Surface windowPicture(const Rect& window);
    // The shape of the window that a script asked for.
    std::optional<Rect> window;
    // The effects started since the last `start` or `state`.
    std::vector<std::string> sounds;
    // One line of JSON.
    std::string state();
    // A top-level field of the state, as a script writes it.
    std::string field(const std::string& name);

private:
    void execute(const std::vector<std::string>& words, std::ostream& output);

    // Made before the application and gone after it, since the application saves into it.
    ScratchFolder scratch;

public:
    HeadlessHost host;
    Application application;

private:
    void enterGame(int levelNumber);

    Canvas canvas;
    std::optional<LevelDocument> levelOfTheSettings;
    std::optional<RuleChecker> rules;
    std::function<void(const std::string&)> breachFound;
    std::vector<Listener> hearing;
};

// As a script writes it.
std::string nameOf(KeyCode wanted);

// The topmost visible object with that instance or class name, and the middle of it.
DisplayObject* findIn(DisplayObject& object, std::string_view name);
Point locateIn(Stage& stage, std::string_view name);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace gelatrix
