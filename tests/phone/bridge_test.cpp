/*
 * Checks what the game sends to phones and what it takes from them. Stage events such as menu or
 * game make the game send a page, which the tests read back from each phone's list of received
 * documents through Received. A page goes only to phones that hold a slot, and its form depends on
 * the shape of the phone's screen. The last test leaves the game out and feeds slot moves and
 * control reports straight into a Padora object.
 */
#include "phone/phone_layouts.hpp"
#include "phone/phone_slots.hpp"
#include "phone_rig.hpp"

namespace gelatrix {
namespace {

using namespace testing;
using Bridge = PhoneRig;

// Every image is there and is as large as its element, and whatever is named as a button is one.
void expectSound(const std::string& text) {
    const Received document(text);
    for (const pugi::xml_node element : document.elements()) {
        const std::string name = Received::nameOf(element);
        SCOPED_TRACE(name);
        const bool button = name.starts_with("btn") || (name.starts_with("lvl_") && name != "lvl_bg");
        EXPECT_EQ(element.attribute("type").value() == std::string("button"), button);
        // Hit areas and the dpad rectangle are left out of the size check below.
        if (name.starts_with("hit") || name == "dpadrect") continue;
        for (const pugi::xml_node asset : element.children("Asset")) {
            const Rect area = document.image(asset).value().area();
            // Elements give their size as fractions of the page, 480 or 568 wide and 320 high, so
            // a width of 0.5 on a 480 page needs an image 240 wide.
            EXPECT_NEAR(area.width, element.attribute("width").as_double() * document.width(), 0.01);
            EXPECT_NEAR(area.height, element.attribute("height").as_double() * 320, 0.01);
        }
    }
}

TEST(PhoneMode, IsAbsentUnlessAskedFor) {
    Driver driver;
    driver.run("until screen title_screen 300");
    BrimoraGame::showScreen("main_menu");
    EXPECT_FALSE(driver.application.phoneService());
    EXPECT_FALSE(driver.findVisible("PadoraUI"));
}

TEST(PhoneScreens, AreClassedByTheirShape) {
    using enum ScreenClass;
    // The border between the landscape classes lies just above 1.66: 800 / 480 is about 1.667 and
    // Wide, while 1660 / 1000 is Standard. A square screen counts as Portrait.
    const std::pair<PhoneDevice, ScreenClass> screens[] = {
        {{1136, 640}, Wide},     {{800, 480}, Wide},     {{1660, 1000}, Standard},
        {{1024, 768}, Standard}, {{480, 480}, Portrait}, {{640, 1136}, Portrait},
    };
    for (const auto& [phone, expected] : screens) EXPECT_EQ(screenClassOf(phone), expected) << phone.screenWidth;
}

TEST_F(Bridge, HostsFourPhonesAndGivesNoneASlot) {
    EXPECT_THAT(service.listing, FieldsAre("", "brimora", "Gelatrix 3", SizeIs(32), Pair(1, 7), 4));
    ASSERT_EQ(service.layouts.size(), 2u);
    EXPECT_EQ(Received(service.layouts[1]).width(), 568);
    for (const std::string& layout : service.layouts) expectSound(layout);

    const Simulated wide = connect(1136, 640);
    // On connecting, even a wide phone gets the first layout, although the second is the one 568
    // wide.
    EXPECT_TRUE(wide->received == std::vector{service.layouts[0]});
    EXPECT_THAT(shownOn(wide), ElementsAre("logo", "btn_tap"));
    EXPECT_TRUE(connect() && connect() && connect());
    // The wide phone and the three above fill the four places, so a fifth is refused until one
    // disconnects.
    EXPECT_FALSE(connect());
    service.disconnect(wide);
    EXPECT_TRUE(connect());
    EXPECT_EQ(service.connectedPhones().size(), 4u);
    // Being connected is not the same as having a slot: all entries are still null.
    EXPECT_THAT(Padora::instance().devices, Each(IsNull()));

    // Colours repeat after 15, so slot 16 gives 1 and slot 30 gives 15, while 0 stays 0.
    for (const auto& [slot, color] : {std::pair{1, 1}, {15, 15}, {16, 1}, {30, 15}, {0, 0}}) {
        service.assignSlot(slot);
        wait();
        EXPECT_EQ(BrimoraGame::instance().slotNo, color) << slot;
    }
}

TEST_F(Bridge, SendsEachScreenStateItsPage) {
    const Simulated standard = seat(0), wide = seat(1, 1280, 720), upright = seat(3, 640, 1136), unseated = connect();
    const std::pair<const char*, const char*> pictures[] = {
        {"intro", "logo"},
        {"menu", "menu_bg"},
        {"credits", "credits"},
        {"help", "credits"},
        {"view_scores", "scores"},
        {"submit_score", "submit_bg"},
        {"join", "join_bg"},
        {"congrats", "bg_ready"},
        {"level_failed", "game_over_bg"},
        {"level_complete", "level_complete_bg"},
        {"paused", "paused_bg"},
        {"disconnected", "disconnected_bg"},
        {"tutorial", "tutorial_bg"},
    };
    for (const auto& [event, picture] : pictures) {
        SCOPED_TRACE(event);
        stage().dispatchEvent(event);
        for (const auto& [phone, width] : {std::pair{standard, 480}, {wide, 568}}) {
            const Received page(phone->received.back());
            EXPECT_EQ(page.width(), width);
            EXPECT_THAT(page.shown(), Contains(picture));
            // The page carries no images itself.
            EXPECT_TRUE(page.resources().empty());
        }
    }
    // The one document each of these got is the layout from connecting. An upright phone is sent
    // no menu page even with a slot, and a phone without a slot is sent none at all.
    EXPECT_EQ(upright->received.size(), 1u);
    EXPECT_EQ(unseated->received.size(), 1u);
}

TEST_F(Bridge, SendsEachPlayerThePadOfItsFlavour) {
    const Simulated standard = seat(0), wide = seat(2, 1280, 720), upright = seat(3, 640, 1136);
    const std::string pictures[] = {"vanilla", "strawberry", "choc", "sorbet", "mint", "bubble", "liquorice", "bacon"};
    for (int flavor = 0; flavor < 8; ++flavor) {
        // Skins are indexed by slot. Counting one up and the other down gives the phones different
        // pads, for example vanilla for slot 0 and bacon for slot 2 when flavor is 0.
        Padora::instance().skins = {flavor, 0, 7 - flavor, 7 - flavor};
        stage().dispatchEvent("game");
        EXPECT_THAT(shownOn(standard), ElementsAre("dpad_" + pictures[flavor], "btnA", "btnB", "dpad"));
        EXPECT_THAT(shownOn(wide), ElementsAre("dpad_" + pictures[7 - flavor] + "_ip5", "btnA", "btnB", "dpad"));
        // The pad is the exception for upright phones: they get the same one as wide phones.
        EXPECT_TRUE(upright->received.back() == wide->received.back());
        for (const Simulated& phone : {standard, wide}) expectSound(phone->received.back());
    }

    // Positions are fractions of the page, so the expected values divide the coordinates by its
    // width, 480 or 568, and by its height of 320.
    for (const auto& [phone, left] : {std::pair{standard, 289.85 / 480}, {wide, 369.85 / 568}}) {
        const Received pad(phone->received.back());
        EXPECT_EQ(pad.element("btnA").attribute("left").as_double(), left);
        EXPECT_EQ(pad.element("btnA").attribute("top").as_double(), 159.8 / 320);
        for (const char* name : {"btnA", "btnB", "dpad"}) EXPECT_TRUE(pad.element(name).child("HitRect")) << name;
        EXPECT_EQ(std::ranges::distance(pad.element("dpad").children("Asset")), 9);
    }
}

TEST_F(Bridge, OffersTheLevelsThatAreUnlockedAtThatMoment) {
    const Simulated standard = seat(0), wide = seat(1, 1280, 720), upright = seat(2, 640, 1136);
    // The order matters, since the whole list is compared: level n stands at index n + 1, so level
    // 2 is expected[3]. The phone's list ends at level 40.
    std::vector<std::string> expected{"lvl_bg", "btn_back", "lvl_1"};
    for (int level = 2; level <= 40; ++level) expected.push_back("locked_" + std::to_string(level));
    stage().dispatchEvent("level_select");
    EXPECT_EQ(shownOn(standard), expected);

    BrimoraGame::setLevelUnlocked(2);
    expected[3] = "lvl_2";
    // The page is built when the event is sent, so the new unlock shows only after a second event.
    stage().dispatchEvent("level_select");
    for (const auto& [phone, width] : {std::pair{standard, 480}, {wide, 568}}) {
        EXPECT_EQ(shownOn(phone), expected);
        EXPECT_EQ(Received(phone->received.back()).width(), width);
        expectSound(phone->received.back());
    }
    EXPECT_EQ(upright->received.size(), 1u);
}

TEST(PhoneSlots, MoveAndTakeReports) {
    Padora input;
    const Phone a = std::make_shared<PhoneDevice>(), b = std::make_shared<PhoneDevice>(), none;
    input.devices = {a, b};
    // Indexes -1 and 4 lie outside the four slots, so these two calls change nothing.
    reassignDevice(-1, 2);
    reassignDevice(1, 4);
    // A move takes the phone out and puts it in at the new place, and those between close up.
    // Moving a from 0 to 3 therefore lets b slide from 1 to 0, and the move back restores both.
    reassignDevice(0, 3);
    EXPECT_THAT(input.devices, ElementsAre(b, none, none, a));
    reassignDevice(3, 0);
    EXPECT_THAT(input.devices, ElementsAre(a, b, none, none));

    PhoneReports reports;
    const auto held = [&] {
        return std::array{input.LEFT[1], input.RIGHT[1], input.UP[1], input.DOWN[1], input.FIRE[1], input.JUMP[1]};
    };
    // Only the signs count: 5 means right and -7 means up. Phone b sits at index 1, which is the
    // entry held reads.
    reports.onDpad(b, 5, -7);
    PhoneReports::onButtonState(b, "btnA", "down");
    EXPECT_THAT(held(), ElementsAre(false, true, true, false, true, false));
    // Each report replaces the whole direction, so right and up are released as left is pressed.
    // The report from an unknown phone and the button btnC leave no trace.
    reports.onDpad(b, -1, 0);
    reports.onDpad(std::make_shared<PhoneDevice>(), 1, 1);
    PhoneReports::onButtonState(b, "btnA", "up");
    PhoneReports::onButtonState(b, "btnB", "down");
    PhoneReports::onButtonState(b, "btnC", "up");
    EXPECT_THAT(held(), ElementsAre(true, false, false, false, false, true));
}

}  // namespace
}  // namespace gelatrix
