/*
 * Pins down the layout document a phone is sent, by building one from the LittleSheet art. One
 * test compares the complete text, character by character; others parse page texts back through
 * Received and look at elements and decoded pixels. The fixture's builder lives through a whole
 * test, so ids and remembered art carry over from one build() to the next.
 */
#include "phone/layout_builder.hpp"

#include <regex>

#include "phone_rig.hpp"
#include "support/test_platform.hpp"
#include "util/base64.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LayoutBuilding : testing::Test, TestPlatform {
    LayoutBuilder builder{art};
    std::shared_ptr<Clip> sheet = art.make("LittleSheet");

    // Places in the document are fractions of this size: a width of 100 becomes 100 / 480 =
    // 0.20833333333333334, and a top of 5 becomes 5 / 320 = 0.015625.
    LayoutDocument build() { return builder.build(*sheet, {480, 320}); }
};

std::vector<int> resourceIds(const LayoutDocument& document) {
    std::vector<int> ids;
    for (const LayoutResource& resource : document.resources) ids.push_back(resource.id);
    return ids;
}

// The document ends its lines with CR LF, while a literal in this source has a bare LF, so
// expected text is converted before comparing.
std::string withCrLf(const std::string& text) {
    return std::regex_replace(text, std::regex("\n"), "\r\n");
}

// The last case makes both digits that are not alphanumeric: FB FF FE gives 62, 63, 63, 62, or
// +//+, and the x left over gives eA and two pads.
TEST(Base64, PadsAndTakesAnyByte) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFEx", "+//+eA=="}})
        EXPECT_EQ(base64(bytes), text);
}

TEST_F(LayoutBuilding, WritesTheWholeTextToTheLetter) {
    LayoutDocument document = build();
    document.resources = {{7, "QUJD"}};
    document.find("btn_knob")->hitRect = Rect{0.5, 0.00001, 0.25, 1};
    document.elements.push_back({.id = 9,
                                 .type = LayoutElement::Type::Dpad,
                                 .name = "dpad",
                                 .rect = {0, 0.5, 1, 0.5},
                                 .hitRect = Rect{0, 0, 1, 1},
                                 .assets = {{"inactive", 7}}});

    EXPECT_EQ(document.wholeText(), withCrLf(R"(<?xml version="1.0" encoding="utf-8"?>
<ZepApplicationScheme version="0.1" orientation="landscape" touchEnabled="no" width="480" height="320" sample="linear" accelerometerEnabled="no">
<Resources>
		<Resource id="7" type="image">
			<data><![CDATA[QUJD]]></data>
		</Resource>
</Resources>
<Layout>
		<DisplayObject id="1" name="left" type="image" hidden="no" top="0.015625" left="0" width="0.20833333333333334" height="0.15625" functionHandler="up">
				<Asset name="up" resourceRef="1" />
		</DisplayObject>
		<DisplayObject id="2" type="button" hidden="no" top="0" left="0.8333333333333334" width="0.20833333333333334" height="0.15625" sample="linear" functionHandler="btn_knob">
				<Asset name="up" resourceRef="2" />
				<Asset name="down" resourceRef="3" />
			<HitRect top="0.00001" left="0.5" width="0.25" height="1">
			</HitRect>
		</DisplayObject>
		<DisplayObject id="3" name="over" type="image" hidden="yes" top="0" left="0" width="1" height="1" functionHandler="up">
				<Asset name="up" resourceRef="1" />
		</DisplayObject>
		<DisplayObject id="4" type="text" hidden="yes" top="0.25" left="0.25" width="0.5" height="0.125" text="Hi" textSize="0.1" color="00a0ff"/>
		<DisplayObject id="9" name="dpad" type="dpad" hidden="no" deadzone="0.25" top="0.5" left="0" width="1" height="0.5">			<HitRect top="0" left="0" width="1" height="1">
			</HitRect>
				<Asset name="inactive" resourceRef="7" />
		</DisplayObject>
</Layout>
</ZepApplicationScheme>)"));
}

TEST_F(LayoutBuilding, APageShowsItsOwnElementsAndCarriesEachImageOnce) {
    LayoutDocument document = build();
    const Received first(document.pageText(1));
    const pugi::xml_node knob = first.element("btn_knob");
    EXPECT_EQ(first.image(knob.first_child()).value().pixelAt({99, 49}), 0xFFFF0000);
    EXPECT_EQ(first.image(knob.last_child()).value().pixelAt({0, 0}), 0xFF00FF00);

    // The text element has neither a name nor a functionHandler, so it is listed as an empty
    // string.
    EXPECT_THAT(Received(document.pageText(2)).shown(), ElementsAre("over", ""));
    EXPECT_THAT(document.pageText(3), HasSubstr(withCrLf("<Resources>\n</Resources>\n<Layout>\n</Layout>\n")));
    EXPECT_THAT(Received(document.wholeText()).shown(), ElementsAre("left", "btn_knob"));
}

TEST_F(LayoutBuilding, IdsRiseAcrossDocumentsAndArtClassesAreRemembered) {
    EXPECT_THAT(resourceIds(build()), ElementsAre(1, 2, 3));
    // The images are known from the first build, so the second brings no resources. Forgetting the
    // art classes has them sent again under fresh ids.
    EXPECT_THAT(resourceIds(build()), ElementsAre());
    builder.forgetArtClasses();
    EXPECT_THAT(resourceIds(build()), ElementsAre(4, 5, 6));

    builder.reEncoding = true;
    LayoutDocument document = build();
    EXPECT_FALSE(document.remove("nothing"));
    // A build uses four element ids, so three builds took 1 to 12, and left comes first in the
    // fourth.
    EXPECT_EQ(document.remove("left").value().id, 13);
    EXPECT_FALSE(document.find("left"));
    // With reEncoding on, art is listed again at each use under its remembered id, and left and
    // over share 4. Removing left does not take its resource away.
    EXPECT_THAT(resourceIds(document), ElementsAre(4, 5, 6, 4));
}

}  // namespace
}  // namespace gelatrix
