/*
 * Checks how clips advance through labelled frames, report cues, and come and go as children. The
 * tests make clips from art, move them on with step(), and compare the frames seen or the cues
 * heard. Actor stands in for a clip with a script: it notes its cues and can run a reaction in the
 * middle of a step.
 */
#include <gmock/gmock.h>

#include "support/test_platform.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;

struct ClipRules : testing::Test, TestPlatform {};

struct Actor : Clip {
    using Clip::Clip;
    std::vector<std::string> heard;
    std::function<void(std::string_view)> reaction;

    bool onCue(std::string_view cue) override {
        heard.emplace_back(cue);
        // The cue is noted before the reaction, and no member is used after it, because a reaction
        // may take the actor off its parent.
        if (reaction) reaction(cue);
        return true;
    }
};

TEST_F(ClipRules, AHandlerSeesEachFrameOfAnAnimationOnce) {
    Clip& walker = stage.addChild(art.make("Walker"));
    walker.gotoAndPlay("Walk");
    std::vector<int> seen{walker.animation().currentFrame()};
    const Listener handler = stage.enterFrame.connect([&] {
        // Asking for the label that is already playing must not start it again, or the frames
        // would stay at 1 instead of going 1, 2, 3, 4, 1, 2.
        walker.gotoAndPlay("Walk");
        seen.push_back(walker.animation().currentFrame());
    });
    step(5);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 1, 2));
    EXPECT_EQ(walker.animation().child("body").x, 10);
}

TEST_F(ClipRules, AnotherLabelMakesItsChildrenAfreshAndKeepsTheSharedOnes) {
    Actor& actor = stage.addChild(art.make<Actor>("Walker"));
    const Clip* hat = &actor.child("hat");
    actor.gotoAndPlay("Fall");
    EXPECT_THAT(actor.heard, ElementsAre("start"));
    step(10);
    EXPECT_TRUE(actor.animation().onLastFrame());
    EXPECT_THAT(actor.heard, ElementsAre("start", "landed"));

    // Unlike gotoAndPlay with the same label, replay goes back to frame 1. The hat keeps its
    // address, so it is the same object as before Fall.
    actor.replay("Fall");
    EXPECT_EQ(actor.animation().currentFrame(), 1);
    EXPECT_EQ(&actor.child("hat"), hat);
    EXPECT_THROW(actor.gotoAndPlay("Fly"), std::logic_error);
}

TEST_F(ClipRules, LabelsLoopRunOnOrHold) {
    Clip& fire = stage.addChild(art.make("Fire"));
    const auto follow = [&](std::string_view label) {
        std::vector<int> frames;
        fire.gotoAndPlay(label);
        // The frame is noted before the step, so the first entry is where the label starts:
        // Lighting enters at 3, runs on to 5 and then loops over 1 and 2, while Out stops on 7.
        for (int i = 0; i < 6; ++i, step()) frames.push_back(fire.currentFrame());
        return frames;
    };
    EXPECT_THAT(follow("Lighting"), ElementsAre(3, 4, 5, 1, 2, 1));
    EXPECT_THAT(follow("Out"), ElementsAre(6, 7, 7, 7, 7, 7));
}

TEST_F(ClipRules, AClipMovedByAnotherScriptDoesNotLoseAFrame) {
    Actor& first = stage.addChild(art.make<Actor>("Walker"));
    Clip& second = stage.addChild(art.make("Fire"));
    first.gotoAndPlay("Walk");
    first.reaction = [&](auto) { second.gotoAndPlay("Lighting"); };
    step(2);
    // Lighting begins at frame 3. Finding 4 here would mean that the step in which first moved
    // second had also advanced it, and frame 3 would never be seen.
    EXPECT_EQ(second.currentFrame(), 3);
}

TEST_F(ClipRules, AClipMayRemoveItselfFromItsOwnScript) {
    Container offStage;
    for (Container* parent : {static_cast<Container*>(&stage), &offStage}) {
        Actor& actor = parent->addChild(art.make<Actor>("Walker"));
        const auto watched = weak(actor);
        actor.gotoAndPlay("Walk");
        actor.reaction = [&](auto) {
            // The parent lets go of the actor while its script is still running, so the actor has
            // to live until the script returns.
            actor.removeFromParent();
            actor.gotoAndPlay("Stand");
        };
        for (int i = 0; i < 2; ++i) parent == &stage ? step() : offStage.advanceClips();
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(ClipRules, BoundClassesGetTheirBehaviourWhereverTheyArePlaced) {
    // The hat inside Walker is made from Square, so the binding must reach it although the test
    // makes no Square itself.
    art.bind<Actor>("Square");
    EXPECT_TRUE(art.make("Walker")->findChild<Actor>("hat"));
    EXPECT_THROW(art.make("Walker")->child("shoe"), std::logic_error);
}

}  // namespace
}  // namespace gelatrix
