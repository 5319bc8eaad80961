#include <gmock/gmock.h>

#include <sqlite3.h>

#include <future>

#include "game/score.hpp"
#include "highscore/high_score_board.hpp"
#include "standin/server_database.hpp"
#include "standin/stand_in_server.hpp"
#include "support/fake_service.hpp"
#include "support/menu_driver.hpp"
#include "support/web_server.hpp"
#include "ui/text_box.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scores : public MenuDriver {
public:
    using MenuDriver::MenuDriver;

    // The limit of 600 makes a request that never ends fail the test instead of hanging it.
    // ASSERT_TRUE leaves only this function, so the calling test still goes on.
    void settle() {
        ASSERT_TRUE(runUntil([&] { return !platform().http.busy(); }, 600));
    }

    // Each character is cast straight to a key code, which is why the tests type names in capitals
    // and use \b as backspace.
    void type(std::string_view keys) {
        for (const char key : keys) hold(static_cast<KeyCode>(key));
    }

    void submit(int score, std::string_view name) {
        Score::set(score);
        BrimoraGame::showScreen("submit_score");
        type(name);
        click("_submit_button");
    }

    // The box has to be visible. If it is not a TextBox, the cast to a reference throws
    // std::bad_cast.
    std::string text(std::string_view box) { return dynamic_cast<TextBox&>(*findVisible(box)).text(); }
    HighScoreBoard& board() { return BrimoraGame::timeline().child<HighScoreBoard>("high_score_board"); }

    std::vector<std::string> lines() {
        std::vector<std::string> shown;
        for (const auto& child : board().children()) {
            const auto* line = dynamic_cast<HighScoreLine*>(child.get());
            // Children that are not score lines, and lines that are hidden, are passed over, so a
            // gap on the board shows as a jump in rank, such as 1. followed by 3.
            if (!line || !line->visible) continue;
            const auto column = [&](const char* name) { return line->child<TextBox>(name).text(); };
            shown.push_back(column("_rank_text") + ' ' + column("_name_text") + ' ' + column("_score_text"));
        }
        return shown;
    }
};

TEST(HighScores, AScoreIsOnTheBoardAfterARestart) {
    const ScratchFolder saves;
    {
        Scores game({.saveFolder = saves.path});
        EXPECT_FALSE(std::filesystem::exists(saves.path / StandInServer::FILE_NAME)) << "opened before it was needed";
        game.submit(1500, "N");
        game.settle();
        EXPECT_EQ(game.screen(), "view_scores");
        EXPECT_FALSE(game.findVisible("_not_sent"));
    }
    Scores game({.saveFolder = saves.path});
    BrimoraGame::showScreen("view_scores");
    // Nothing is submitted in this second run, so the line can only come from the file that the
    // first run left.
    game.settle();
    EXPECT_THAT(game.lines(), ElementsAre("1. N 1500"));
    EXPECT_FALSE(game.findVisible("_notice"));
}

// Another program that holds the stand-in's file.
struct Holder {
    explicit Holder(const std::filesystem::path& file) {
        // The temporary database object is gone at the end of this statement, before the second
        // connection asks for its lock.
        ServerDatabase(file).scores(1, 1);
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        // An exclusive transaction keeps other connections from writing to the file until let
        // commits it.
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection rolls back a transaction that is still open, so the lock does not
    // outlive the holder.
    ~Holder() { sqlite3_close(connection); }
    void let() { EXPECT_EQ(sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

    sqlite3* connection = nullptr;
};

TEST(HighScores, FramesGoOnWhileTheScoreWaitsForTheFile) {
    const ScratchFolder saves;
    Holder holder(saves.path / StandInServer::FILE_NAME);
    Scores game({.saveFolder = saves.path});
    game.submit(1500, "N");
    // Straight through the host, since the driver's frames wait for the stand-in.
    for (int frame = 0; frame < 30; ++frame) game.host.step(game.platform());
    // All 30 frames ran while the file was locked, and the submit screen stays up because its
    // request has no answer yet.
    EXPECT_EQ(game.screen(), "submit_score");
    EXPECT_TRUE(game.platform().http.busy());

    holder.let();
    game.settle();
    EXPECT_EQ(game.screen(), "view_scores");
    game.wait(20);
    EXPECT_THAT(game.lines(), ElementsAre("1. N 1500"));
}

TEST(HighScores, AScoreThatWaitsForTheFileAsTheGameEndsIsKept) {
    const ScratchFolder saves;
    Holder holder(saves.path / StandInServer::FILE_NAME);
    {
        Scores game({.saveFolder = saves.path});
        game.submit(1500, "N");
        // A std::jthread joins when it is destroyed, so the lock is released by the end of this
        // block, and the thread never outlives the holder it refers to.
        const std::jthread letting([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            holder.let();
        });
    }
    const auto entries = ServerDatabase(saves.path / StandInServer::FILE_NAME).scores(1, 10);
    ASSERT_EQ(entries.size(), 1U);
    // The name was typed as a capital and is stored in lower case; the board shows it in capitals
    // again.
    EXPECT_EQ(entries[0].name, "n");
}

TEST(HighScores, TwentyFiveScoresMakeThreePages) {
    const ScratchFolder saves;
    ServerDatabase database(saves.path / StandInServer::FILE_NAME);
    // In pairs of equal scores, of which the earlier ranks higher.
    for (int i = 0; i < 25; ++i) database.addScore(i / 2 * 50, std::string(2, static_cast<char>('a' + i)));
    Scores game({.saveFolder = saves.path});
    BrimoraGame::showScreen("view_scores");

    const struct {
        const char* arrow;
        std::size_t lines;
        const char *first, *last;
        bool previous, next;
    } pages[] = {{nullptr, 10, "1. YY 600", "10. OO 350", false, true},
                 {"_next_arrow", 10, "11. PP 350", "20. EE 100", true, true},
                 {"_next_arrow", 5, "21. FF 100", "25. BB 0", true, false},
                 {"_prev_arrow", 10, "11. PP 350", "20. EE 100", true, true}};
    // The rows are steps of one walk, forward twice and back once, and each depends on the page
    // the row before it reached. The first has no arrow because it checks the page as it opens.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.first);
        if (page.arrow) game.click(page.arrow);
        game.wait(40);
        // This must stop the test on a mismatch, since front and back are undefined on an empty
        // vector.
        ASSERT_EQ(game.lines().size(), page.lines);
        EXPECT_EQ(game.lines().front(), page.first);
        EXPECT_EQ(game.lines().back(), page.last);
        EXPECT_EQ(game.findVisible("_prev_arrow") != nullptr, page.previous);
        EXPECT_EQ(game.findVisible("_next_arrow") != nullptr, page.next);
    }
}

TEST(HighScores, ADoubleClickPastTheLastPageLeavesItWithinReach) {
    const ScratchFolder saves;
    ServerDatabase database(saves.path / StandInServer::FILE_NAME);
    // Scores 0 to 15 fill one page of ten and a second of six. The highest ranks first, so rank 11
    // is score 5.
    for (int score = 0; score < 16; ++score) database.addScore(score, "a");
    Scores game({.saveFolder = saves.path});
    BrimoraGame::showScreen("view_scores");
    game.settle();
    game.click("_next_arrow");
    // This click follows without waiting for the reply to the one before. After the pair has
    // settled, a single further click has to show the last page.
    game.click("_next_arrow");
    game.settle();
    game.click("_next_arrow");
    game.settle();
    EXPECT_EQ(game.lines().front(), "11. A 5");
    EXPECT_FALSE(game.findVisible("_next_arrow"));
}

TEST(HighScores, LinesFadeInThreeFramesApartAndOutlastBadReplies) {
    FakeService service;
    Scores game({.server = FakeService::ORIGIN});
    service.attach(game.platform().http);
    // The board numbers lines by their place in the reply, so entries that all claim rank 9 appear
    // as 1 and 3. The middle one has n for a score and is left out, and the line break %0A in a
    // name shows as a blank.
    service.replies["retrieve_scores.php"] = {"result=9_70_a%0Ab|9_n_x|9_50_cy", "result=0", "<html>"};
    BrimoraGame::showScreen("view_scores");
    const auto& third = game.board().child("_score_line_3");
    game.wait(6);
    // With three frames between lines, the third starts after 2 * 3 = 6 frames and is still clear
    // here. Three frames later it stands at 0.9.
    EXPECT_EQ(third.alpha, 0);
    game.wait(3);
    EXPECT_NEAR(third.alpha, 0.9, 0.01);

    for (int request = 0; request < 3; ++request) {
        // Going back from the first page asks for rank 1 again, so every request is the same, and
        // the replies without entries must leave the old lines standing.
        game.board().shiftScoresPrev();
        game.wait();
        EXPECT_THAT(game.lines(), ElementsAre("1. A B 70", "3. CY 50"));
    }
    EXPECT_THAT(service.asked, testing::Each("retrieve_scores.php?min_rank=1&game_name=gelatrix3&time_based=0"));
}

TEST(HighScores, EachTextKeepsToItsColumn) {
    FakeService service;
    Scores game({.server = FakeService::ORIGIN});
    service.attach(game.platform().http);
    const std::string longest(32, 'w');
    // Past 32 bytes a name is cut at a whole character; an apostrophe is narrow enough that 32 of them fit the box.
    const std::string narrow(30, '\'');
    // The pound sign, %C2%A3, is two bytes in UTF-8. After 30 apostrophes it ends exactly at byte
    // 32 and stays; after 31 it would end at byte 33, so it is dropped whole.
    service.replies["retrieve_scores.php"] = {
        "result=1_2147483647_" + longest + "|2_5_anna|3_" + std::string(32, '9') + "_abcdefghijklmnopqrstuvwxyzabcdef" +
            "|4_1_" + narrow + "'''''''''''|5_1_" + narrow + "'%C2%A3x|6_1_" + narrow + "%C2%A3|7_1_" + longest + "ww",
        "result=1_7_bo"};
    BrimoraGame::showScreen("view_scores");
    game.wait();

    const auto& first = game.board().child("_score_line_1");
    const Rect name = first.child<TextBox>("_name_text").boundsInParent();
    EXPECT_LE(name.right(), first.child<TextBox>("_score_text").boundsInParent().x);
    EXPECT_LE(first.child<TextBox>("_rank_text").boundsInParent().right(), name.x);

    const struct {
        int line;
        const char* column;
        std::string shown;  // a prefix, when it ends in "..."
        bool smaller;
    } cases[] = {{1, "_name_text", "WWWWWWWWWW...", true},
                 {1, "_score_text", "2147483647", true},
                 {2, "_name_text", "ANNA", false},
                 {3, "_name_text", "ABCDEFGHIJKLMN...", true},
                 {3, "_score_text", std::string(32, '9'), true},
                 {4, "_name_text", narrow + "''...", true},
                 {5, "_name_text", narrow + "'...", true},  // the cap falls inside the pound sign
                 {6, "_name_text", narrow + "£", true},
                 {7, "_name_text", "WWWWWWWWWW...", true},
                 {1, "_rank_text", "1999999991.", true}};
    for (const auto& [line, column, shown, smaller] : cases) {
        SCOPED_TRACE(shown);
        // The long rank needs a page of its own, which takes the second reply. It comes last
        // because loading it replaces the lines that the other cases read.
        if (shown == "1999999991.") {
            game.board().loadHighScores(1'999'999'991);
            game.wait();
        }
        const auto& box = game.board().child("_score_line_" + std::to_string(line)).child<TextBox>(column);
        EXPECT_EQ(box.text(), shown);
        EXPECT_LE(box.lines().at(0).width, box.bounds().width + 1e-6);
        // Text that fits is drawn at scale 2, so anything below that has been shrunk to fit its
        // box.
        EXPECT_EQ(box.scale() < 2, smaller);
    }
}

TEST(HighScores, ThePanelTakesEightLettersAndSubmitsOnce) {
    FakeService service;
    Scores game({.server = FakeService::ORIGIN});
    service.attach(game.platform().http);
    Score::set(10);
    BrimoraGame::showScreen("submit_score");
    EXPECT_EQ(game.text("_score_text"), "YOUR SCORE IS 10");

    game.type("A B\b");
    game.click("_submit_button");
    game.click("X");
    game.click("_clear_button");
    game.click("_submit_button");
    // Neither submit has sent anything: the first came after the backspace, the second after the
    // clear button.
    EXPECT_THAT(service.asked, IsEmpty());

    game.click("Z");
    game.type("ABCDEFGHI");
    EXPECT_EQ(game.text("_name_text"), "ZABCDEFG");
    game.click("_submit_button");
    game.click("_submit_button");
    // The record is score, game name and lower-case name joined by underscores. It is scrambled
    // first and percent-encoded afterwards, so that its symbols survive in the query.
    const std::string data = percentEncode(Scrambler().scramble("10_gelatrix3_zabcdefg"));
    EXPECT_THAT(service.asked, ElementsAre("submit_score.php?data_string=" + data + "&time_based=0"));
}

TEST(HighScores, ABadServerLeadsToTheBoardWhichSaysSoOnce) {
    // One reply has a sound body under an error status, the other a good status with a body of 4
    // << 20 = 4,194,304 characters. Both have to count as failures.
    const std::pair<int, std::string> replies[] = {{500, "result=1_5_a"}, {200, "result=" + std::string(4 << 20, 'x')}};
    for (const auto& reply : replies) {
        WebServer web;
        web.Post(".*", [&](auto&, httplib::Response& response) { std::tie(response.status, response.body) = reply; });
        Scores game({.server = web.start()});
        game.submit(5, "A");
        game.settle();
        EXPECT_TRUE(game.findVisible("_not_sent"));
        EXPECT_EQ(game.board().child("_notice").currentLabel(), "offline");

        BrimoraGame::showScreen("main_menu");
        BrimoraGame::showScreen("view_scores");
        EXPECT_FALSE(game.findVisible("_not_sent"));
    }
}

TEST(HighScores, LateRepliesChangeNothing) {
    std::promise<void> gate;
    WebServer web;
    // Only the request for ranks from 11 is answered at once. The others wait for the gate, for at
    // most 20 seconds, so a failed test cannot block the server for good.
    web.Post("/php/.*", [opened = gate.get_future().share()](const auto& request, httplib::Response& response) {
        const bool prompt = request.get_param_value("min_rank") == "11";
        if (!prompt) opened.wait_for(std::chrono::seconds(20));
        response.body = prompt ? "result=0_7_new" : "result=0_9_old";
    });
    Scores game({.server = web.start()});
    game.submit(5, "A");
    game.wait(100);
    EXPECT_EQ(game.screen(), "submit_score");

    BrimoraGame::showScreen("view_scores");
    game.board().shiftScoresNext();
    EXPECT_TRUE(game.runUntil([&] { return !game.lines().empty(); }, 200));
    // Now the held replies to the submission and to the first page come in, after the board has
    // moved on to rank 11. They must neither change the lines nor switch the screen.
    gate.set_value();
    game.settle();
    EXPECT_THAT(game.lines(), ElementsAre("11. NEW 7"));
}

TEST(HighScores, ASubmissionThatIsLeftDoesNotPullThePlayerBack) {
    Scores game;
    game.submit(5, "A");
    BrimoraGame::showScreen("main_menu");
    game.settle();
    EXPECT_EQ(game.screen(), "main_menu");
}

}  // namespace
}  // namespace gelatrix
