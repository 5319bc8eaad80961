// The game's speeds, as docs/performance.md reports them. scripts/bench runs this from the root of the source tree.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <fstream>

#include "driver/campaign.hpp"
#include "game/brimora_game.hpp"
#include "standin/server_database.hpp"
#include "standin/stand_in_server.hpp"
#include "world/flood.hpp"
#include "world/level.hpp"

using namespace gelatrix;

namespace {

constexpr const char* TAPES = "tests/tapes";

using Milliseconds = std::chrono::duration<double, std::milli>;

// Processor time, so that whatever else the machine does is not counted.
Milliseconds timeSpent() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::string tapeOf(const benchmark::State& state) {
    return readTape(TAPES, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void onEveryTape(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({benchmark::CreateDenseRange(1, BrimoraGame::total_levels, 1), {1, 2}})
        ->Unit(benchmark::kMillisecond);
}

void onEverySide(benchmark::internal::Benchmark* benchmark) {
    for (const int side : {15, 30, 60, 120}) benchmark->Arg(side)->Unit(benchmark::kMillisecond);
}

// A walled square with a floor, rows of ice and fruit, and a player and two chasers near its corner.
LevelDocument field(const benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    LevelDocument level{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool edge = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            level.artLayers[0].emplace_back(edge                       ? "glx3_block1"
                                            : x % 4 == 0 && y % 4 == 0 ? "StripedBlock1"
                                                                       : "snow_details1");
            if (!edge && y % 4 == 2 && x % 4 != 1) level.items.push_back({x % 4 == 3 ? "apple" : "31", {x, y}});
        }
    }
    level.items.insert(level.items.end(), {{"1", {1, 1}}, {"14", {9, 9}}, {"16", {13, 5}}});
    return level;
}

// The yardstick for drawing: a fill of the view and 375 copies of a tile, straight through Cairo.
void PlainFillAndCopies(benchmark::State& state) {
    constexpr int VIEW = VIEW_SIZE * 2;
    constexpr int TILE = TILE_SIZE * 2;
    Pixels view({0, 0, VIEW, VIEW}, 2);
    Pixels tile({0, 0, TILE, TILE}, 2);
    std::ranges::fill(tile.edit(), 0xFF6CCBF2);
    for ([[maybe_unused]] auto run : state) {
        const auto cairo = view.paint();
        cairo_set_source_rgb(cairo.get(), 0.9, 1, 1);
        cairo_paint(cairo.get());
        for (int i = 0; i < 375; ++i) {
            const int row = i / 15 % 15;
            cairo_set_source_surface(cairo.get(), tile.surface(), i % 15 * TILE, row * TILE);
            cairo_paint(cairo.get());
        }
    }
}
BENCHMARK(PlainFillAndCopies)->Unit(benchmark::kMillisecond);

struct FrameCost {
    Milliseconds stepping;
    Milliseconds drawing;
};

// Where a tape's lines up to the building of its level end.
std::size_t buildingEnd(const std::string& tape) {
    return tape.find('\n', tape.find("\nstart ") + 1) + 1;
}

// In a fresh game, so that the first use of each piece of art counts. The first cost is that of building the
// level, which the game does while the transition covers the screen; each after it is a frame of the level.
std::vector<FrameCost> costsOf(const std::string& tape) {
    Driver game;
    game.picture();  // the window has been open since the title
    const std::size_t built = buildingEnd(tape);
    std::vector<FrameCost> costs;
    Milliseconds frameStart = timeSpent();
    game.run(tape.substr(0, built));
    game.afterEachFrame = [&] {
        const auto stepped = timeSpent();
        game.picture();
        const auto drawn = timeSpent();
        costs.push_back({stepped - frameStart, drawn - stepped});
        frameStart = drawn;
    };
    const auto building = timeSpent();
    costs.push_back({building - frameStart, {}});
    frameStart = building;
    game.run(tape.substr(built));
    return costs;
}

// Each frame counts with the best of three runs: a shared machine holds up a random one now and then, and the
// processor time of a virtual machine's thread includes the time that its host gives to others.
void DrawTape(benchmark::State& state) {
    constexpr int RUNS = 3;
    for ([[maybe_unused]] auto run : state) {
        std::vector<FrameCost> best = costsOf(tapeOf(state));
        for (int i = 1; i < RUNS; ++i) {
            const auto costs = costsOf(tapeOf(state));
            for (std::size_t frame = 0; frame < best.size(); ++frame) {
                best[frame].stepping = std::min(best[frame].stepping, costs[frame].stepping);
                best[frame].drawing = std::min(best[frame].drawing, costs[frame].drawing);
            }
        }
        Milliseconds drawing{};
        // Building the level takes a frame of its own too.
        Milliseconds slowest = best[0].stepping;
        state.counters["slowest_frame"] = 0;
        for (std::size_t frame = 1; frame < best.size(); ++frame) {
            const auto whole = best[frame].drawing + best[frame].stepping;
            drawing += best[frame].drawing;
            if (whole > slowest) state.counters["slowest_frame"] = static_cast<double>(frame);
            slowest = std::max(slowest, whole);
        }
        state.SetIterationTime(drawing.count() / 1000 / static_cast<double>(best.size() - 1));
        state.counters["slowest_ms"] = slowest.count();
        state.counters["building_ms"] = best[0].stepping.count();
    }
}
BENCHMARK(DrawTape)->Apply(onEveryTape)->Iterations(1)->UseManualTime();

// A level's first frame, its step and its drawing, each time in a fresh game: the slowest frame of a tape, timed
// often enough to profile.
void FirstFrame(benchmark::State& state) {
    const std::string tape = tapeOf(state);
    Milliseconds slowest{};
    for ([[maybe_unused]] auto run : state) {
        Driver game;
        game.picture();
        game.run(tape.substr(0, buildingEnd(tape)));
        const auto start = timeSpent();
        game.wait(1);
        game.picture();
        const auto spent = timeSpent() - start;
        state.SetIterationTime(spent.count() / 1000);
        slowest = std::max(slowest, spent);
    }
    state.counters["slowest_ms"] = slowest.count();
}
BENCHMARK(FirstFrame)->Args({27, 1})->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// A level in which the player walks over the avatar gift to the one apple, and then a score submitted from its result
// popup, against the stand-in services in the same process. Here the time is the time of the clock on the wall, since
// waiting for the disk costs no processor time, and a frame is all that the game thread does for it: the clicks
// and the building of the level that come before it, its step and its drawing. A frame asks when it, or a click before
// it, sends a request. The driver lets the stand-in answer before each frame; that wait is left out, as a window never
// waits for it.
struct GiftRun {
    std::vector<Milliseconds> frames;
    std::vector<bool> asks;
    std::size_t submitted = 0;  // the first frame after the press on Submit
};

GiftRun giftAndSubmission() {
    using Clock = std::chrono::steady_clock;
    constexpr const char* LEVEL = R"(<level w="15" h="15"><t>0:225</t><i>1,1,1|avatar,2,1|apple,9,1</i></level>)";
    Driver game;
    game.picture();
    GiftRun run;
    auto frameStart = Clock::now();
    bool clickAsked = false;
    game.afterEachFrame = [&] {
        game.picture();
        run.frames.push_back(Clock::now() - frameStart);
        run.asks.push_back(std::exchange(clickAsked, false) || game.platform().http.busy());
        game.platform().http.awaitBackground();
        frameStart = Clock::now();
    };
    // Counts with the next frame.
    const auto between = [&](const std::function<void()>& action) {
        const auto before = Clock::now();
        action();
        const auto clicked = Clock::now();
        clickAsked |= game.platform().http.busy();
        game.platform().http.awaitBackground();
        frameStart = Clock::now() - (clicked - before);
    };
    const auto click = [&](const char* name) { between([&] { game.click(name); }); };
    // Not runUntil, which delivers replies between frames as no window does.
    const auto until = [&](const std::function<bool()>& done, int limit, const char* what) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == limit) throw std::runtime_error(std::string("never ") + what);
            game.wait();
        }
    };
    const auto reach = [&](const std::string& screen, int limit) {
        until([&] { return game.field("screen") == screen; }, limit, "reached a screen");
    };

    between([&] { game.start(LevelDocument::parse(LEVEL)); });
    game.stage().pressKey(KeyCode::Right);
    until([&] { return game.level().won; }, 300, "won");
    game.stage().releaseKey(KeyCode::Right);
    game.wait(120);
    click("IngameSubmitScoreButton");
    reach("submit_score", 100);
    game.wait(30);
    click("B");
    click("O");
    run.submitted = run.frames.size();
    click("_submit_button");
    reach("view_scores", 300);
    game.wait(40);
    if (!ServerDatabase(BrimoraGame::platform().stores.folder / StandInServer::FILE_NAME).hasAvatar("95"))
        throw std::runtime_error("the gift was not taken");
    return run;
}

// Each frame counts with the best of three runs, as in DrawTape.
void GiftAndSubmission(benchmark::State& state) {
    constexpr int RUNS = 3;
    for ([[maybe_unused]] auto iteration : state) {
        GiftRun best = giftAndSubmission();
        for (int i = 1; i < RUNS; ++i) {
            const GiftRun run = giftAndSubmission();
            if (run.asks != best.asks) throw std::runtime_error("the runs asked on different frames");
            for (std::size_t frame = 0; frame < best.frames.size(); ++frame)
                best.frames[frame] = std::min(best.frames[frame], run.frames[frame]);
        }
        const auto slowest = [&](std::size_t from, std::size_t to, const std::string& name) {
            std::size_t found = from;
            for (std::size_t frame = from; frame < to; ++frame) {
                if (best.asks[frame] && (!best.asks[found] || best.frames[frame] > best.frames[found])) found = frame;
            }
            state.counters[name + "_ms"] = best.frames[found].count();
            state.counters[name + "_frame"] = static_cast<double>(found + 1);
        };
        // The first frame, with the building of the level, asks whether the gift is owned; the next that ask are
        // those of the gift's unlock.
        state.counters["first_ms"] = best.frames[0].count();
        slowest(1, best.submitted, "gift");
        slowest(best.submitted, best.frames.size(), "submission");
        state.counters["asking"] = static_cast<double>(std::ranges::count(best.asks, true));
        const auto slowestFrame = std::ranges::max_element(best.frames);
        state.counters["slowest_ms"] = slowestFrame->count();
        state.counters["slowest_frame"] = static_cast<double>(slowestFrame - best.frames.begin() + 1);
        state.SetIterationTime(std::ranges::max(best.frames).count() / 1000);
    }
}
BENCHMARK(GiftAndSubmission)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReplayTape(benchmark::State& state) {
    Driver game;
    const std::string tape = tapeOf(state);
    double seconds = 0;
    for ([[maybe_unused]] auto run : state) {
        game.run(tape);
        seconds += static_cast<double>(game.level().frameNumber) / FRAME_RATE;
    }
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(ReplayTape)->Apply(onEveryTape)->Iterations(3);

// Repaints the whole view each time, as scrolling does.
void DrawField(benchmark::State& state) {
    Driver game;
    game.start(field(state));
    game.wait(29);
    for (int shift = 1; [[maybe_unused]] auto run : state) {
        game.level().viewOffset.x += shift = -shift;
        game.picture();
    }
}
BENCHMARK(DrawField)->Apply(onEverySide);

void Flood(benchmark::State& state) {
    Driver game;
    game.start(field(state));
    for ([[maybe_unused]] auto run : state) floodDistances(game.level());
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(game.level().tileGrid.list.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Flood)->Apply(onEverySide);

// Megabytes resident after each of three passes through the campaign in one program, drawing every tenth frame.
void CampaignMemory(benchmark::State& state) {
    Driver game;
    game.afterEachFrame = [&, frame = 0]() mutable {
        if (++frame % 10 == 0) game.picture();
    };
    for (int pass = 1; [[maybe_unused]] auto run : state) {
        playCampaign(game, TAPES, 1);
        game.sounds.clear();
        double pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        state.counters["pass" + std::to_string(pass++)] = pages * getpagesize() / (1 << 20);
    }
}
BENCHMARK(CampaignMemory)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
