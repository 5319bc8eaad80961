/*
 * Drives the application from code: enters levels, runs frames, presses keys, clicks, finds
 * objects by name and takes pictures. The ways to start a level all end in enterGame(), which goes
 * through the title screen to a fresh game. hold() and runUntil() run their frames through wait(),
 * so the rule checks and the hook after each frame apply to them too.
 */
#include "driver/driver.hpp"

#include <fmt/core.h>

#include <fstream>
#include <ranges>
#include <sstream>

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "platform/host/presenter.hpp"
#include "util/text.hpp"
#include "world/controller.hpp"

namespace gelatrix {
namespace {

Settings withDefaults(Settings settings, const ScratchFolder& scratch) {
    if (settings.saveFolder.empty()) settings.saveFolder = scratch.path;
    if (!settings.seed) settings.seed = 1;
    return settings;
}

std::runtime_error noLevel(std::string_view number) {
    return std::runtime_error(
        fmt::format("there is no level {}: the levels are 1 to {}", number, BrimoraGame::total_levels));
}

}  // namespace

DisplayObject* findIn(DisplayObject& object, std::string_view name) {
    // An invisible object hides everything inside it, so its children are not searched.
    if (!object.visible) return nullptr;
    if (object.name == name || (object.asClip() && object.asClip()->className() == name)) return &object;
    if (const Container* container = object.asContainer()) {
        // Backwards, because the last child lies on top. An object that matches is returned before
        // its children are looked at, so a container wins over a child of the same name.
        for (const auto& child : container->children() | std::views::reverse) {
            if (DisplayObject* found = findIn(*child, name)) return found;
        }
    }
    return nullptr;
}

Point locateIn(Stage& stage, std::string_view name) {
    const DisplayObject* object = findIn(stage, name);
    if (!object) throw std::runtime_error(fmt::format("nothing visible is called {}", name));
    const Rect bounds = object->toStage() * object->bounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

Driver::Driver(Settings settings) : application(withDefaults(std::move(settings), scratch), host) {
    // Kept so that a start by number can put it back after a start with a document has replaced
    // it.
    levelOfTheSettings = Controller::instance().levelXML;
    for (auto* started : {&BrimoraGame::sound_manager().effectStarted, &BrimoraGame::effects().effectStarted}) {
        hearing.push_back(started->connect([this](std::string_view name) { sounds.emplace_back(name); }));
    }
}

void Driver::start(int levelNumber) {
    if (levelNumber < 1 || levelNumber > BrimoraGame::total_levels) throw noLevel(std::to_string(levelNumber));
    Controller::instance().levelXML = levelOfTheSettings;
    enterGame(levelNumber);
}

void Driver::start(const std::string& level) {
    // Has to come first, since all_of() is true for an empty text, which would then pass for a
    // number.
    if (level.empty())
        throw std::runtime_error(
            fmt::format("no level is named: give its number, 1 to {}, or its file", BrimoraGame::total_levels));
    // Digits alone are a level's number and anything else is a file: `12` is level 12, `12.xml` is
    // loaded.
    if (!std::ranges::all_of(level, [](char c) { return c >= '0' && c <= '9'; }))
        return start(LevelDocument::load(level));
    const auto number = numberIn<int>(level);
    if (!number) throw noLevel(level);
    start(*number);
}

void Driver::start(LevelDocument document, int levelNumber) {
    Controller::instance().levelXML = std::move(document);
    enterGame(levelNumber);
}

void Driver::enterGame(int levelNumber) {
    Controller& game = Controller::instance();
    if (BrimoraGame::timeline().currentFrame() == 1) BrimoraGame::showScreen("prelo");
    // A level left from an earlier start is ended before the players and the score are set anew.
    if (game.level) Controller::endGame();
    BrimoraGame::showScreen("title_screen");
    BrimoraGame::transition().cancel();

    game.playerInfoList.clear();
    for (int i = 0; i < players; ++i) {
        game.playerInfoList.push_back({.keyMap = i, .flavor = i});
        stage().dispatchEvent(i == 0 ? "Player_One_Selected" : "Player_Two_Selected");
    }
    // The players, the level number and the score are in place before the game screen is shown,
    // because the level is built by the time that call returns.
    game.selectedLevel = levelNumber;
    game.playerWins = {};
    Score::set(0);
    BrimoraGame::showScreen("game");
    // Cleared last, so that effects started on the way through the screens are not counted.
    sounds.clear();
}

Level& Driver::level() {
    if (!Controller::instance().level) throw std::runtime_error("no level is running");
    return *Controller::instance().level;
}

void Driver::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        // On the simulated clock the services in this process answer within a frame, so that a run goes the same way
        // however long the disk takes.
        platform().http.awaitBackground();
        host.step(platform());
        // Without rules nothing is checked. The check comes after the frame has run and before the
        // hook, so when a breach is thrown, the hook is not called for that frame.
        if (!rules) {
        } else if (!breachFound) {
            rules->checkOrThrow();
        } else {
            for (const std::string& found : rules->checkEach()) breachFound(found);
        }
        if (afterEachFrame) afterEachFrame();
    }
}

// `done` is asked before the first frame and again after the last: a limit of 3 runs at most 3
// frames and asks up to 4 times, and a limit of 0 only asks.
bool Driver::runUntil(const std::function<bool()>& done, int limit) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds FRAME_TIME{1000 / FRAME_RATE};

    for (int frame = 0; !done(); ++frame) {
        if (frame == limit) return false;
        // While a request is under way, up to one frame's worth of real time passes before each
        // simulated frame, in quarters so that an answer is noticed early. With no request the
        // loop is skipped and frames run as fast as they can.
        for (const auto end = Clock::now() + FRAME_TIME; platform().http.busy() && Clock::now() < end;) {
            platform().http.wait(FRAME_TIME / 4);
            platform().http.poll();
        }
        wait();
    }
    return true;
}

// With 0 frames the key goes down and up with no frame in between.
void Driver::hold(KeyCode key, int frames) {
    stage().pressKey(key);
    wait(frames);
    stage().releaseKey(key);
}

void Driver::click(Point point) {
    stage().pressPointer(point);
    stage().releasePointer(point);
}

DisplayObject* Driver::findVisible(std::string_view name) {
    return findIn(stage(), name);
}

Point Driver::locate(std::string_view name) {
    return locateIn(stage(), name);
}

const Surface& Driver::picture() {
    canvas.update(stage());
    return canvas.picture();
}

Surface Driver::windowPicture(const Rect& shape) {
    const Surface& inside = picture();
    const Matrix toWindow = fitInside(stage().visibleArea(), shape);
    // The surroundings go first, since the stage's picture is painted over them.
    Surface shown = paintSurroundings(stage(), toWindow, shape);
    shown.paint([&](const Painter& painter) { painter.draw(inside); });
    return shown;
}

std::string readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    // An empty file gives an empty string: inserting no characters sets the stream's failbit, but
    // str() still works.
    return (std::ostringstream{} << file.rdbuf()).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    // The flush brings a failed write, such as on a full disk, into the test; the destructor would
    // swallow it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gelatrix
