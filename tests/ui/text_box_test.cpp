/*
 * Lays out short texts with the embedded lettering and checks where glyphs land, where lines break
 * and how a text is shrunk or cut. Expected widths are mostly measured through the same layout
 * code, on simpler texts, so the tests hold relations between layouts rather than fixed pixel
 * numbers. Scale and tracking are checked against the raw glyph sizes instead.
 */
#include "ui/text_box.hpp"

#include <gtest/gtest.h>

#include "platform/embedded.hpp"

namespace gelatrix {
namespace {

struct Lettering : testing::Test {
    ArtLibrary art{*embeddedFile("art.pack")};
    GlyphSet glyphs{art, "GelatrixWhite"};

    // Makes a new box for each call, so no text or scale carries over from one measurement to the
    // next.
    std::vector<TextBox::Line> layOut(const std::string& text, const TextBox::Format& format = {}) const {
        TextBox box(glyphs, format);
        box.setText(text);
        return box.lines();
    }
    double widthOf(const std::string& text, const TextBox::Format& format = {}) const {
        return layOut(text, format).front().width;
    }
};

TEST_F(Lettering, EverySetHasEveryCharacter) {
    for (const char* setId : {"GelatrixWhite", "GelatrixRed", "GelatrixYellow"}) {
        const GlyphSet set(art, setId);
        for (const char character : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.?,!\\/=+()-\":_'@&$*;%~{}"))
            EXPECT_TRUE(set.find({&character, 1})) << setId << ' ' << character;
        EXPECT_TRUE(set.find("£"));
        EXPECT_FALSE(set.find(" "));
    }
}

TEST_F(Lettering, UsesCapitalsAndLeavesOneGapForAnUnknownCharacter) {
    EXPECT_EQ(layOut("total")[0].glyphs, layOut("TOTAL")[0].glyphs);
    // The é is two bytes in UTF-8 but must leave a single gap, as wide as a space.
    EXPECT_EQ(layOut("aéb")[0].glyphs, layOut("A B")[0].glyphs);
    EXPECT_DOUBLE_EQ(widthOf("A B", {.scale = 2, .whitespaceWidth = 8}), 2 * (widthOf("A") + 8 + widthOf("B")));
}

TEST_F(Lettering, ScalesTrackingAndKerningAlikeInPlacesAndWidths) {
    const Glyph& a = *glyphs.find("A");
    // With a kerning of zero, the sum below could not show that kerning is scaled.
    ASSERT_NE(a.kerning, 0);
    const TextBox::Line line = layOut("AV", {.tracking = 5, .scale = 3})[0];
    EXPECT_DOUBLE_EQ(line.glyphs[1].second, 3 * (a.width + a.kerning + 5));
    // The line ends with the last glyph: the tracking of 5 goes between glyphs, not after the V.
    EXPECT_DOUBLE_EQ(line.width, line.glyphs[1].second + 3 * glyphs.find("V")->width);
}

TEST_F(Lettering, IsLaidOutAgainAfterEveryChange) {
    GlyphSets sets;
    art.bind<GelatrixTextBox>("GelatrixFont", std::ref(sets));
    const auto box = std::dynamic_pointer_cast<GelatrixTextBox>(art.create("GelatrixFont"));
    // The lines are read before each change, so a layout kept from the earlier state would show up
    // in the next check.
    EXPECT_EQ(box->lines()[0].width, 0);
    box->setText("A");
    EXPECT_DOUBLE_EQ(box->lines()[0].width, 2 * widthOf("A"));
    box->setStyle(GelatrixTextBox::RED);
    EXPECT_EQ(box->lines()[0].glyphs[0].first, sets.get(art, "GelatrixRed").find("A"));
}

TEST_F(Lettering, BreaksLinesAtBarsAndBetweenWords) {
    // A bar, \n and \r each end a line, so "\n\r" leaves an empty line between "cream" and "cone".
    // A word wider than the box stays whole on a line of its own.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"ice|cream\n\rcone", {"ice", "cream", "", "cone"}},
        {"ice ice ice ice ice", {"ice ice", "ice ice", "ice"}},
        {"a knickerbocker b", {"a", "knickerbocker", "b"}},
        {"knickerbocker", {"knickerbocker"}},
    };
    for (const auto& [text, expected] : cases) {
        // The width holds two words of "ice" with one unit to spare, so five of them break as two,
        // two and one.
        const auto lines = layOut(text, {.width = widthOf("ice ice") + 1, .wordWrap = true});
        ASSERT_EQ(lines.size(), expected.size()) << text;
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(lines[i].width, widthOf(expected[i])) << text;
    }
    // Without wordWrap, a width that is far too small breaks nothing.
    EXPECT_EQ(layOut("ice ice ice", {.width = 10}).size(), 1);
}

TEST_F(Lettering, FitsATextToItsWidthSmallerAndThenCut) {
    const double width = widthOf("ICE CREAM");
    // Smallest is the lowest scale allowed before the text is cut. At 0, "ice creams" only
    // shrinks; at 1, "ice cream cone" cannot shrink and loses its end to "...". An empty shown
    // skips the check of the text.
    const struct {
        std::string text;
        double smallest;
        std::string shown;
        double scale;
    } cases[] = {
        {"ice cream", 0.5, "ice cream", 1},
        {"ice cream", 1, "ice cream", 1},
        {"ice creams", 0, "ice creams", width / widthOf("ICE CREAMS")},
        {std::string(40, 'm'), 0.9, "", 0.9},  // as many M as fit at 0.9, then "..."
        {"ice cream cone", 1, "ice cre...", 1},
        {"ice cré crème", 1, "ice cré...", 1},
    };
    for (const auto& [text, smallest, shown, scale] : cases) {
        SCOPED_TRACE(text);
        TextBox box(glyphs, {.width = width, .whitespaceWidth = 4});
        box.fitText(text, smallest);
        if (!shown.empty()) {
            EXPECT_EQ(box.text(), shown);
        }
        EXPECT_DOUBLE_EQ(box.scale(), scale);
        // The margin allows for rounding, as a shrunk text fills the width exactly.
        EXPECT_LE(box.lines()[0].width, width + 1e-6);
        EXPECT_GT(box.lines()[0].width, width * 0.8) << "cut more than it needed";
        box.setText("a");
        EXPECT_EQ(box.scale(), 1) << "a later text keeps its placed size";
    }
}

}  // namespace
}  // namespace gelatrix
