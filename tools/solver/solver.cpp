/*
 * Finds a winning tape by playing a level again and again. solve() replays the start of its best
 * attempt, cut back by a random number of turns, and newly drawn bots go on from there.
 * Table::play() restarts the level with the same seed each time, because the replayed turns must
 * lead to the same state. tapeOf() writes a win as a script, and countWins() uses the same table
 * without backing up, to measure one temper.
 */
#include "solver/solver.hpp"

#include <fmt/core.h>

#include "driver/driver.hpp"
#include "solver/threats.hpp"
#include "util/key.hpp"
#include "world/controller.hpp"
#include "world/fruit/collectible.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int TURN_FRAMES = 4;
constexpr int LAST_FRAME_WITH_A_BONUS = 2900;  // leaves time for the level to end
constexpr int CLOCK_FRAMES = 3630;
constexpr int PATIENCE = 480;  // frames without a fruit; a carrot stays under for 330

using Turn = std::array<Keys, 2>;

// Calls `press(key, down)` for each key that differs between two turns.
void forEachChange(const Turn& before, const Turn& after, const std::function<void(KeyCode, bool)>& press) {
    for (std::size_t set = 0; set < after.size(); ++set) {
        const auto directionKey = [&](Direction way) {
            // Relies on Direction counting left, right, up, down from 1. None would index -1, so
            // the calls below leave it out.
            return Key::custom[std::array{Key::C_LEFT, Key::C_RIGHT, Key::C_UP,
                                          Key::C_DOWN}[static_cast<int>(way) - 1][set]];
        };
        if (before[set].direction != after[set].direction) {
            // The old key goes up before the new one goes down, so a player's two directions are
            // not held at once.
            if (before[set].direction != Direction::None) press(directionKey(before[set].direction), false);
            if (after[set].direction != Direction::None) press(directionKey(after[set].direction), true);
        }
        if (before[set].fire != after[set].fire) press(Key::custom[Key::C_ACTION[set]], after[set].fire);
    }
}

// What comes before the `start` of a tape.
std::string setUp(const Game& game) {
    return fmt::format("seed {}\nplayers {}\n", game.seed, game.players);
}

std::string tapeOf(const Game& game, std::vector<Turn> turns) {
    std::string tape = setUp(game) + fmt::format("start {}\n", game.level);
    // The empty turn at the end releases what is still held. Two turns of one direction give a
    // down, "wait 8", an up and then "until won true 64".
    turns.emplace_back();
    Turn held;
    int waiting = 0;
    for (const Turn& turn : turns) {
        forEachChange(std::exchange(held, turn), turn, [&](KeyCode key, bool down) {
            if (waiting > 0) tape += fmt::format("wait {}\n", std::exchange(waiting, 0));
            tape += fmt::format("{} {}\n", down ? "down" : "up", nameOf(key));
        });
        waiting += TURN_FRAMES;
    }
    return tape + fmt::format("until won true {}\n", waiting + 60);
}

// One go at a level.
struct Attempt {
    std::vector<Turn> turns;
    bool won = false;
    // High enough that the first count lowers it, and that an empty Attempt loses to a played one
    // in solve().
    int fruitLeft = 1 << 20;
    int lastCatch = 0;            // the frame on which that few were left
    std::size_t usefulTurns = 0;  // those after it were spent in vain
};

class Table {
public:
    explicit Table(Game game) : game(std::move(game)) {}

    // Replays `turns`, and lets the bots play on from there until they win, die, tire or run out of time.
    Attempt play(std::span<const Turn> turns, std::vector<Bot> bots, int lastFrame, int patience, bool mayLoseOne) {
        // One driver serves all attempts, so keys still held from the last one must go up first.
        hold({});
        driver.run(setUp(game));
        driver.start(game.level);
        Level& level = driver.level();
        const auto over = [&] {
            const auto deaths = std::ranges::count_if(level.players, &Player::dead);
            // With one player, a death ends the attempt whatever `mayLoseOne` says.
            return deaths == std::ssize(level.players) || (deaths > 0 && !mayLoseOne) || level.frameNumber > lastFrame;
        };

        Attempt attempt;
        while (!level.isCompleted() && !over() && level.frameNumber - attempt.lastCatch <= patience) {
            const std::size_t index = attempt.turns.size();
            hold(attempt.turns.emplace_back(index < turns.size() ? turns[index] : decide(level, bots)));
            driver.wait(TURN_FRAMES);
            if (const int left = fruitLeft(level); left < attempt.fruitLeft) {
                attempt.fruitLeft = left;
                attempt.lastCatch = level.frameNumber;
                attempt.usefulTurns = index;
            }
        }
        attempt.won = level.isCompleted();
        // After a death or a late finish, solve() backs up from the very end. When patience runs
        // out it backs up from the last catch, so that the idle tail is dropped.
        if (!attempt.won && over()) attempt.usefulTurns = attempt.turns.size();
        return attempt;
    }

    Game game;

private:
    static int fruitLeft(const Level& level) {
        return static_cast<int>(std::ranges::count_if(level.activeArray, [](const auto& object) {
            const Collectible* fruit = object->asFruit();
            return fruit && fruit->kind >= 0 && !fruit->collected;
        }));
    }

    Turn decide(Level& level, std::vector<Bot>& bots) const {
        // Fire changes on each paused turn, so that the key goes down and up by turns.
        if (Controller::isPaused()) return {Keys{.fire = !held[0].fire}};  // Space closes a hint
        const CellMap<float> danger = framesUntilDanger(level);
        Turn turn;
        for (const auto& player : level.players) {
            const int slot = player->number - 1;
            turn[slot] = bots[slot].decide(*player, held[slot], danger, slot > 0 ? &bots[0] : nullptr);
        }
        return turn;
    }

    void hold(const Turn& turn) {
        forEachChange(std::exchange(held, turn), turn, [this](KeyCode key, bool down) {
            down ? driver.stage().pressKey(key) : driver.stage().releaseKey(key);
        });
    }

    Driver driver;
    Turn held;
};

std::vector<Bot> randomBots(Random& random, bool improvising) {
    std::vector<Bot> bots;
    for (int i = 0; i < 2; ++i) {
        // Cubing favours small values: a draw of 0.5 gives a whimsy of 0.0075 and a fickleness of
        // 15. For icing, a draw up to 0.375 gives 0.
        const Temper temper{.margin = static_cast<float>(random.below(14) - 3),
                            .icing = std::max(random.next() * 0.8 - 0.3, 0.0),
                            .whimsy = std::pow(random.next(), 3) * 0.06,
                            .fickleness = std::pow(random.next(), 3) * 120};
        bots.emplace_back(temper, random.below(1 << 30));
        if (improvising && random.below(2) == 0) bots.back().improvise();
    }
    return bots;
}

// More fruit is better, but not at any cost in time.
double merit(const Attempt& attempt) {
    constexpr double FRAMES_FOR_A_FRUIT = 200;
    // Five fruit left at frame 1000 score -10, and four left at frame 1300 score -10.5.
    return -attempt.fruitLeft - attempt.lastCatch / FRAMES_FOR_A_FRUIT;
}

}  // namespace

Solution solve(const Game& game, int maxAttempts) {
    constexpr int FAILURES_BEFORE_A_FRESH_START = 120;

    Table table(game);
    Random random(game.seed);
    Solution solution{.fruitLeft = Attempt{}.fruitLeft};
    Attempt best;
    for (int failures = 0; solution.attempts++ < maxAttempts; ++failures) {
        // The next attempt beats an empty best, which also sets `failures` back to 0.
        if (failures > FAILURES_BEFORE_A_FRESH_START) best = {};
        // The longer it is stuck, the further back it may go.
        const auto back = static_cast<std::size_t>(2 + std::pow(random.next(), 2) * (12 + 3 * failures));
        // After 20 failures, a draw of 0.5 goes back 2 + 0.25 * 72 = 20 turns, or 80 frames. The
        // minimum keeps the unsigned difference from wrapping when the best attempt is shorter
        // than that.
        const std::size_t kept = best.usefulTurns - std::min(back, best.usefulTurns);
        const bool mayLoseOne = solution.attempts > maxAttempts / 2;
        Attempt attempt = table.play(std::span(best.turns).first(kept), randomBots(random, kept > 0),
                                     LAST_FRAME_WITH_A_BONUS, PATIENCE, mayLoseOne);

        // Kept apart from `best`, which may be emptied or give way to an attempt with more fruit
        // left.
        solution.fruitLeft = std::min(solution.fruitLeft, attempt.fruitLeft);
        if (attempt.won) {
            solution.tape = tapeOf(game, attempt.turns);
            solution.frames = attempt.lastCatch;
            break;
        }
        const bool further = attempt.fruitLeft < best.fruitLeft;
        if (further) failures = 0;
        // Fewer fruit win whatever the merit. Otherwise a quicker attempt with more fruit left may
        // still take over, and on a tie the newer one does.
        if (further || merit(attempt) >= merit(best)) best = std::move(attempt);
    }
    return solution;
}

int countWins(const std::string& level, const Temper& temper, int seeds) {
    Table table({level});
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Nobody starts on the same frame twice, and a level without chance in it would otherwise be one game.
        const std::vector<Turn> hesitation(seed % 7);
        table.game.seed = seed;
        // Patience equals the clock, so a game cannot end for want of a catch before time is up.
        // One bot is enough, as a Game has one player by default.
        wins += table.play(hesitation, {Bot(temper, seed)}, CLOCK_FRAMES, CLOCK_FRAMES, false).won;
    }
    return wins;
}

}  // namespace gelatrix
