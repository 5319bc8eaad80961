/*
 * Checks two pieces of phone interface inside the game: the badge, which takes its colour from the
 * assigned slot and opens a web page, and the popup that offers full screen.
 */
#include "phone/padora_ui.hpp"
#include "phone/popup_padora.hpp"
#include "phone_rig.hpp"

namespace gelatrix {
namespace {

using namespace testing;
using PhoneBadge = PhoneRig;

TEST_F(PhoneBadge, WearsTheSlotColourOfItsArrivalAndOpensThePage) {
    const auto color = [&] { return picture().pixelAt(locate("holder")); };
    reachTitle();
    tap(connect(), "btn_tap");
    service.assignSlot(15);
    wait(30);
    EXPECT_EQ(color(), 0xFFFF6600);
    PadoraUI::setColor(0);
    EXPECT_EQ(color(), 0xFF000000);

    BrimoraGame::showScreen("help");
    EXPECT_FALSE(findVisible("PadoraUI"));
    BrimoraGame::showScreen("main_menu");
    wait(30);
    EXPECT_EQ(color(), 0xFF6600FF);
    click("PadoraUI");
    EXPECT_THAT(host.openedPages, ElementsAre("https://maker.example/padora/"));
}

TEST_F(PhoneBadge, ThePopupClosesAndOffersFullScreenOnlyWithAPhone) {
    reachTitle();
    // The popup has to be on the timeline before the static show call can bring it up, and it
    // starts hidden.
    const DisplayObject& popup = BrimoraGame::timeline().addChild(platform().art.create("PopupPadora"));
    EXPECT_FALSE(popup.visible);
    PopupPadora::show();
    wait(6);
    click("FullscreenButton");
    // No phone is seated yet, so the click has no effect; after seat(2) the same button works.
    EXPECT_FALSE(host.isFullScreen());
    click("CancelButton");
    wait(5);
    // Closing takes six frames: still visible after five, gone after one more.
    EXPECT_TRUE(popup.visible);
    wait();
    EXPECT_FALSE(popup.visible);

    PopupPadora::show();
    seat(2);
    wait(12);
    EXPECT_TRUE(findVisible("coverMC"));
    click("FullscreenButton");
    wait(6);
    EXPECT_TRUE(host.isFullScreen());
    EXPECT_EQ(stage().fullScreenSourceRect, (Rect{0, 0, 550, 550}));
    EXPECT_FALSE(popup.visible);
}

}  // namespace
}  // namespace gelatrix
