/*
 * Checks how a page of scores is split into entries and how a record is scrambled for sending and
 * read back.
 */
#include "highscore/score_text.hpp"

#include <gtest/gtest.h>

namespace gelatrix {
namespace {

TEST(ScoreText, ReadsEntriesAndSkipsEveryKindOfBlank) {
    // Bars separate entries and underscores separate fields. An n in place of score or name makes
    // an entry blank, while a missing name is read as empty and a fourth field is ignored. Entries
    // 9 and 10 lie past the end.
    const std::string page = "1_900_anna|0|1||5_n_bo|6_40_n|7_30|8_20_cy_extra";
    EXPECT_EQ(getHighScoreLine(page, 1), (ScoreEntry{"1", "900", "anna"}));
    for (const int blank : {2, 3, 4, 5, 6, 9, 10}) EXPECT_FALSE(getHighScoreLine(page, blank)) << blank;
    EXPECT_EQ(getHighScoreLine(page, 7), (ScoreEntry{"7", "30", ""}));
    EXPECT_EQ(getHighScoreLine(page, 8), (ScoreEntry{"8", "20", "cy"}));
    EXPECT_FALSE(displayNextButton(page) || displayPreviousButton(page));
}

TEST(Scrambler, MatchesTextsWorkedOutSeparately) {
    EXPECT_EQ(getScoreData({}, 1500, "ANNA"), "6cghmawc72p*ehz9zqv");
    // Below zero, with a half to round and a character that is no symbol.
    EXPECT_EQ(Scrambler{.startAdjustment = -900.5}.scramble("ab?c"), "wpb9");
}

TEST(Scrambler, ReadsBackWhatItWrote) {
    const Scrambler scrambler;
    for (const std::size_t length : {1, 44, 100'000}) {
        std::string record;
        while (record.size() < length) record += scrambler.key[record.size() % Scrambler::SYMBOLS];
        // Comparing inside EXPECT_TRUE keeps a failure from printing up to 100,000 characters.
        EXPECT_TRUE(scrambler.unscramble(scrambler.scramble(record)) == record) << length;
    }
}

TEST(Scrambler, KnowsUnsoundSettings) {
    const Scrambler sound;
    EXPECT_TRUE(sound.isSound());
    EXPECT_FALSE(Scrambler{.target = "abc"}.isSound());
    // The length is unchanged here, so length alone cannot be what gives this key away.
    EXPECT_FALSE(Scrambler{.key = sound.key.substr(1) + 'a'}.isSound());
    EXPECT_FALSE((Scrambler{"abc", "cab", "bca"}.isSound()));
}

}  // namespace
}  // namespace gelatrix
