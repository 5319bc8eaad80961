/*
 * Drives the options menu by clicks, hovers and events, and checks which entries it stacks, how
 * switches and icons react, and how it opens and closes. The built-in menu is opened by
 * openOptions() and steered through the static calls of CogAPI, whereas openWith() puts a menu
 * with entries of the test's own on the stage. Tests find things by label or class name among what
 * is visible, so closing needs some frames before its effect can be checked.
 */
#include <gmock/gmock.h>

#include "api/cog_api.hpp"
#include "api/elements/api_switch.hpp"
#include "platform/display/text_field.hpp"
#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;

// The entry is named by its raw label, markup included. The part between the bars is shown as an R
// in the colour after the @, as the spans below confirm.
constexpr const char* RESET = "Reset (|R@#FF33CC|)";

struct OptionsMenu : testing::Test, MenuDriver {
    // The label must be on show, as findVisible() gives null otherwise.
    Clip& entry(std::string_view label) { return dynamic_cast<Clip&>(*findVisible(label)); }
    TextField& labelOf(std::string_view label) { return entry(label).child<TextField>("textLabel"); }

    // The entries on show in the topmost panel, which must lie edge to edge between its ends.
    std::vector<std::string> rows() {
        // The panel is reached through its bottom piece, whose siblings are the entries and the
        // other pieces.
        const DisplayObject& bottom = *findVisible("ApiBottom");
        std::vector<std::string> labels;
        double top = 20;
        for (const auto& child : bottom.parent()->children()) {
            // Hidden entries belong to another mode and must take up no height, so they don't
            // advance `top`.
            if (!child->visible || !dynamic_cast<ApiEntry*>(child.get())) continue;
            EXPECT_EQ(child->y, top) << child->name;
            top += child->height();
            labels.push_back(child->name);
        }
        EXPECT_EQ(bottom.y, top);
        EXPECT_EQ(findVisible("ApiMiddle")->height(), top - 20);
        return labels;
    }

    // Opens a second menu in the mode "game", with these entries.
    void openWith(const std::string& entries) {
        const std::string description = "<api><buttons>" + entries + "</buttons></api>";
        auto& menu = stage().addChild(std::make_shared<Brimora_API>(platform().art, description, false));
        // Must precede the opening, which picks the entries by mode.
        menu.mode = "game";
        menu.dispatchEvent(ApiEvent::MENU_OPEN, {});
    }
};

TEST_F(OptionsMenu, StacksTheEntriesOfItsModeEachTimeItOpens) {
    openOptions();
    EXPECT_THAT(rows(), ElementsAre("Music: ", "Sound: ", "Resume"));
    click("Resume");
    wait(12);
    EXPECT_FALSE(CogAPI::isOpen() || findVisible("ApiCover") || findVisible("Resume"));

    // The mode takes effect at the next opening: Reset and Quit join the three entries seen
    // before.
    CogAPI::setMode("game");
    openOptions();
    EXPECT_THAT(rows(), ElementsAre(RESET, "Music: ", "Sound: ", "Quit", "Resume"));
    EXPECT_THAT(labelOf(RESET).spans(), ElementsAre(TextSpan{"Reset ("}, TextSpan{"R", 0xFF33CC}, TextSpan{")"}));
}

TEST_F(OptionsMenu, ASwitchStepsThroughItsStatesAndLeavesTheMenuOpen) {
    std::vector<std::string> sent;
    const Listener listener = CogAPI::addEventListener(
        ApiEvent::SWITCH_PRESS, [&](const ApiEvent& event) { sent.push_back(event.name + event.state); });
    openOptions();
    click("Music: ");
    // The switch has the states 0 and 1, so both of these are ignored, as are the names below, one
    // a plain button and one unknown.
    for (const int outOfRange : {-1, 2}) CogAPI::setState("Music: ", outOfRange);
    for (const char* noSwitch : {"Resume", "Volume"}) CogAPI::setState(noSwitch, 0);
    EXPECT_EQ(labelOf("Music: ").text(), "Music:  OFF");
    click("Music: ");
    // Changes the icon but sends no event, so `sent` holds just the two clicks.
    CogAPI::setState("Sound: ", 1);
    wait(12);
    EXPECT_THAT(sent, ElementsAre("SWITCH_MUSIC0", "SWITCH_MUSIC1"));
    EXPECT_TRUE(CogAPI::isOpen() && findVisible("musiconApiIcon") && findVisible("soundoffApiIcon"));
}

TEST_F(OptionsMenu, TheCoverClosesItOnceAndThePanelDoesNot) {
    int closings = 0;
    const Listener listener = CogAPI::addEventListener(ApiEvent::MENU_CLOSE, [&](const ApiEvent&) { ++closings; });
    openOptions();
    click("ApiTop");
    EXPECT_EQ(closings, 0);
    click(Point{100, 300});
    // The menu is still closing during these clicks, and none of them may count as another
    // closing.
    for (int frame = 0; frame < 10; ++frame) {
        click(Point{100, 300});
        wait();
    }
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(CogAPI::isOpen());
}

TEST_F(OptionsMenu, OpensClearOfTheCogSoThatADoubleClickPressesNoEntry) {
    CogAPI::setMode("game");
    const DisplayObject& cog = *findVisible("CogButton");
    const Rect area = cog.toStage() * cog.bounds();
    openOptions();
    const DisplayObject& first = entry(RESET);
    // The first entry starts at or below the cog's lower edge, so the second click of a pair lands
    // on the cover.
    EXPECT_GE((first.toStage() * first.bounds()).y, area.bottom());
    EXPECT_EQ(stage().objectUnderPoint({area.x + 1, 1}), findVisible("ApiCover"));
    EXPECT_EQ(stage().objectUnderPoint({1, 549}), findVisible("ApiCover"));
}

TEST_F(OptionsMenu, OpeningWhileItClosesLeavesItOpen) {
    openOptions();
    click("Resume");
    // Four frames leave the closing unfinished. The 20 after the reopening are enough for a
    // leftover of it to show.
    wait(4);
    CogAPI::dispatchEvent(ApiEvent::MENU_OPEN);
    wait(20);
    EXPECT_TRUE(CogAPI::isOpen() && findVisible("Resume") && findVisible("ApiCover"));
}

TEST_F(OptionsMenu, AButtonsIconMovesOnlyUnderThePointer) {
    openOptions();
    EXPECT_EQ(entry("resumeApiIcon").currentFrame(), 1);
    run("hover Resume\nwait 3");
    // Three frames under the pointer take the icon from frame 1 to 4, and leaving puts it back to
    // 1.
    EXPECT_EQ(entry("resumeApiIcon").currentFrame(), 4);
    EXPECT_DOUBLE_EQ(entry("Resume").child("bg").alpha, 0.7);
    run("hover 0 0\nwait 3");
    EXPECT_EQ(entry("resumeApiIcon").currentFrame(), 1);
}

TEST_F(OptionsMenu, SkipsWhatItCannotShowAndStopsAtAMalformedEntry) {
    // The mode of an entry may be in any case, but its location may not: "minigames" contains
    // "game" and is shown, "Game" is not. The entry without an event ends the reading, so the last
    // one, though complete, never appears.
    openWith(R"(<button name="anywhere" mode="button" event="E" location=""/>
                <button name="capital" mode="BUTTON" event="E" location="Game"/>
                <button name="slider" mode="SLIDER" event="E"/>
                <button name="dial" mode="DIAL" event="E"/>
                <button name="stateless" mode="Switch" event="E" location="minigames"/>
                <button name="no event" mode="BUTTON"/>
                <button name="too late" mode="BUTTON" event="E"/>)");
    EXPECT_THAT(rows(), ElementsAre("anywhere", "stateless"));
    // A switch without states must survive a press.
    click("stateless");
}

TEST_F(OptionsMenu, AButtonTakesAnyArtAsItsIconAndASwitchOnlyBuiltInOnes) {
    openWith(R"(<button name="a" mode="BUTTON" event="E" icon="AppIcon"/>
                <button name="b" mode="BUTTON" event="E" icon="missing"/>
                <button name="c" mode="SWITCH" event="E"><state icon="AppIcon"/></button>
                <button name="d" mode="SWITCH" event="E"><state icon="keysApiIcon"/></button>)");
    std::vector<std::string> icons;
    // The class name of the art tells which icon was taken: AppIcon serves the button, while the
    // switch falls back to the default for that same name.
    for (const char* label : {"a", "b", "c", "d"})
        icons.push_back(entry(label).child("iconHolder").animation().className());
    EXPECT_THAT(icons, ElementsAre("AppIcon", "defaultApiIcon", "defaultApiIcon", "keysApiIcon"));
}

}  // namespace
}  // namespace gelatrix
