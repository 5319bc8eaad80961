/*
 * Runs the shell on a headless host against a local web server. ShellTest holds what a test may
 * change, and launch() turns it into a ShellRun, which owns the host, platform and shell of one
 * start. start() also settles that run, so tests see the state after the replies. The save folder
 * outlives the runs and carries what they store from one to the next.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/framing.hpp"
#include "driver/driver.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/fill.hpp"
#include "platform/embedded.hpp"
#include "platform/host/headless_host.hpp"
#include "shell/view.hpp"
#include "shell/vorbo_main.hpp"
#include "standin/mobile_stand_ins.hpp"
#include "support/web_server.hpp"

namespace gelatrix {

// One run of the shell, around a game that is only a white sheet larger than the view.
struct ShellRun {
    ShellRun(const std::filesystem::path& saveFolder, std::string_view system, const ShellSettings& settings)
        : platform(host, *embeddedFile("art.pack"), saveFolder, 1),
          shell(platform, Os::named(system), settings, mobile.services(),
                [] { return std::make_shared<Fill>(GAME_VIEW.grown(100), 0xFFFFFF); }) {
        stage.setVisibleArea(WIDE_STAGE);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.step(platform);
    }

    // Lets every request be answered and every ad load.
    void settle() {
        // Replies come from a real server, so this loop waits in real time; the frames after it
        // move the game on by one second.
        while (platform.http.busy()) {
            platform.http.wait(std::chrono::milliseconds(10));
            platform.http.poll();
        }
        step(FRAME_RATE);
    }

    void send(std::initializer_list<std::string_view> events) const {
        for (const auto event : events) stage.dispatchEvent(event);
    }

    DisplayObject* find(std::string_view name) const { return findIn(stage, name); }
    // The object must exist, as the result of find() is used unchecked.
    Rect areaOf(std::string_view name) const { return find(name)->toStage() * find(name)->bounds(); }
    Point at(std::string_view name) const { return locateIn(stage, name); }
    void click(Point point) const {
        stage.pressPointer(point);
        stage.releasePointer(point);
    }

    // The order matters: platform is built on host, mobile on platform, and shell on platform and
    // mobile.
    HeadlessHost host;
    Platform platform;
    Stage& stage = platform.stage;
    MobileStandIns mobile{platform};
    VorboMain shell;
};

// Starts the shell again and again on one save folder, against a real server that holds `document`.
struct ShellTest : testing::Test {
    ShellTest() {
        // `served` is read at each request, so one route is enough for changing documents.
        server.Get("/config", [this](auto&, auto& reply) { reply.set_content(served, "application/json"); });
        server.Get("/icon.png", [png = redSquare()](auto&, auto& reply) { reply.set_content(png, "image/png"); });
        // The origin is known only once the server runs, so the settings are filled in after it.
        origin = server.start();
        settings = {.urlJsonAndroid = origin + "/config", .applicationId = "this", .storeHost = "https://store.test"};
    }

    ShellRun& launch(std::string_view system = "desktop") {
        served = document.is_string() ? document.get<std::string>() : document.dump();
        // emplace destroys the old run before it builds the new one, so two runs never use the
        // folder at once. References into the old run end here.
        return run.emplace(folder.path, system, settings);
    }

    ShellRun& start(std::string_view system = "desktop") {
        launch(system).settle();
        return *run;
    }

    static std::string redSquare() {
        Surface image({0, 0, 8, 8});
        image.paint([&](const Painter& painter) { painter.fill(image.area(), 0xFF0000); });
        return image.encodePng();
    }

    // A text is served as it stands.
    nlohmann::json document = nlohmann::json::parse(R"({
        "bundleID": "this",
        "iconConfig": {},
        "ads": {"unityAdsID": "", "appID": "a", "bannerID": "b", "interID": "i", "isShow": "true", "timeWait": "120"}
    })");
    std::string served;
    WebServer server;
    std::string origin;
    ShellSettings settings;
    ScratchFolder folder;
    // Declared last and so destroyed first, while the folder and the server still exist.
    std::optional<ShellRun> run;
};

}  // namespace gelatrix
