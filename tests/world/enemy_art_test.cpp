// The looks that the enemies' rules ask for, and the frames that their animations must reach for the rules to act.
// A look that is missing would throw only when some game first asked for it.

#include <gtest/gtest.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

struct Looks {
    const char* artClass;
    std::vector<std::string> actions;  // each after every facing
    std::vector<std::string> labels;   // without a facing
};

const Looks LOOKS[]{
    {"AlienEnemy", {"Stand"}, {"Clone", "Happy"}},
    {"AlienShip", {}, {"Idle", "BeamUp", "BeamDown", "Move", "RedLight", "Invisible"}},
    {"CactusEnemy", {"Walk"}, {"Sleep", "WakeUp", "BackToSleep"}},
    {"BalloonKid", {"Walk", "WalkWithBalloon"}, {"Idle", "IdleWithBalloon", "Sad"}},
    {"EggEnemy", {"Walk", "Croc", "Evolve"}, {"Stand", "StandCroc"}},
    {"CowEnemy", {"Walk", "Break", "Idle"}, {}},
    {"DrillEnemy", {"Walk", "Break", "Drill1", "Drill2", "Drill3"}, {}},
    {"SheriffEnemy",
     {"Walk", "TransSpinStart", "Spin", "DeputyWalk"},
     {"Jump", "DeputyOnTheFloor", "DeputyGetUp", "DeputyIdle"}},
    {"SheriffEnemyRed",
     {"Walk", "TransSpinStart", "Spin", "DeputyWalk"},
     {"Jump", "DeputyOnTheFloor", "DeputyGetUp", "DeputyIdle"}},
    {"BlueBreakerEnemy", {"Walk", "Break"}, {}},
    {"GreenBreakerEnemy", {"Walk", "Break"}, {}},
    {"YellowBreakerEnemy", {"Walk", "Break"}, {}},
    {"BootEnemy", {"Walk", "Jump"}, {"Spin", "Stomp"}},
    {"BucketEnemy", {"Walk", "Shoot"}, {"Stand"}},
    {"SnowBall", {"Spit", "Fly", "Hit"}, {}},
    {"SpongeEnemy", {"Walk", "Absorb", "BigWalk", "Spit"}, {}},
    {"Dash", {"Spit", "Fly", "Hit"}, {}},
    {"SneezingEnemy", {"Walk", "Sneeze", "Break"}, {}},
    {"FlyingEnemy", {"Walk", "Climb", "Fly", "Fall", "Land"}, {}},
    {"FlyEnemy", {"Walk"}, {"Eat", "Fall", "Tired", "TakeOff"}},
    {"WormEnemy", {"Walk", "Dive", "Bump"}, {"EatPlayer", "EatIce", "MissPlayer"}},
};

// The frames that the animation under a look must have, at least: the last frame on which a rule acts, and one more
// where the rule then waits for the animation's end.
struct Length {
    const char* artClass;
    const char* action;  // after every facing, or a label of its own
    int frames;
};

const Length LENGTHS[]{
    {"AlienEnemy", "Happy", 7},
    {"AlienShip", "BeamUp", 5},
    {"AlienShip", "BeamDown", 13},
    {"BalloonKid", "Sad", 30},
    {"CowEnemy", "Walk", 12},
    {"CowEnemy", "Break", 14},
    {"DrillEnemy", "Break", 37},
    {"DrillEnemy", "Drill3", 63},
    {"SheriffEnemy", "Walk", 22},
    {"SheriffEnemy", "Jump", 91},
    {"SheriffEnemy", "DeputyGetUp", 51},
    {"SheriffEnemyRed", "Walk", 22},
    {"SheriffEnemyRed", "Jump", 91},
    {"BlueBreakerEnemy", "Break", 58},
    {"GreenBreakerEnemy", "Break", 55},
    {"YellowBreakerEnemy", "Break", 103},
    {"BootEnemy", "Walk", 13},
    {"BootEnemy", "Jump", 20},
    {"BootEnemy", "Stomp", 7},
    {"BucketEnemy", "Shoot", 26},
    {"SpongeEnemy", "Walk", 16},
    {"SpongeEnemy", "Absorb", 43},
    {"SpongeEnemy", "Spit", 35},
    {"SneezingEnemy", "Sneeze", 43},
    {"SneezingEnemy", "Break", 33},
    {"FlyEnemy", "Eat", 7},
    {"FlyEnemy", "Fall", 36},
    {"FlyEnemy", "TakeOff", 12},
    {"WormEnemy", "Dive", 33},
    {"WormEnemy", "EatPlayer", 9},
    {"WormEnemy", "EatIce", 9},
    {"WormEnemy", "MissPlayer", 9},
};

constexpr const char* FACINGS[]{"Left", "Right", "Up", "Down"};

TEST(EnemyArt, HasEveryLookThatTheRulesAskFor) {
    Playground game{{"1"}};
    for (const auto& [artClass, actions, labels] : LOOKS) {
        const auto clip = game.level().art.make<Clip>(artClass);
        std::vector<std::string> wanted = labels;
        for (const std::string& action : actions) {
            for (const char* facing : FACINGS) wanted.push_back(facing + action);
        }
        for (const std::string& label : wanted) EXPECT_TRUE(clip->hasLabel(label)) << artClass << ' ' << label;
    }
    for (const char* extra : {"Zap", "DuckFeather1", "DuckFeather2"})
        EXPECT_NO_THROW(game.level().art.make<Clip>(extra));
}

TEST(EnemyArt, AnimatesLongEnoughForTheRules) {
    Playground game{{"1"}};
    for (const auto& [artClass, action, frames] : LENGTHS) {
        const auto clip = game.level().art.make<Clip>(artClass);
        const std::string name = action;
        std::vector<std::string> labels{name};
        if (!clip->hasLabel(name)) {
            labels.clear();
            for (const char* facing : FACINGS) labels.push_back(facing + name);
        }
        for (const std::string& label : labels) {
            clip->gotoAndStop(label);
            EXPECT_GE(clip->animation().totalFrames(), frames) << artClass << ' ' << label;
        }
    }
}

}  // namespace
}  // namespace gelatrix
