/*
 * Puts requests straight to StandInServer::answer() and checks its status codes, replies, messages
 * and score file. The file is opened when a request needs it, not by the constructor, and what
 * happens then depends on what is found at its path: a damaged file is set aside, a path that
 * cannot be opened fails the request, and something other than a regular file leaves the scores in
 * memory.
 */
#include "standin/stand_in_server.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "accounts/ticker.hpp"
#include "driver/driver.hpp"
#include "highscore/score_service.hpp"
#include "platform/display/art_library.hpp"
#include "platform/embedded.hpp"

namespace gelatrix {
namespace {

struct StandIn : testing::Test {
    // A record is score, game and name joined by underscores. It is scrambled first and
    // percent-encoded after that, so that it stays one value of the form.
    static std::string submission(std::string_view record) {
        return "time_based=0&data_string=" + percentEncode(Scrambler().scramble(record));
    }
    int status(std::string_view path, const std::string& body) { return server.answer("", path, body).status; }

    ScratchFolder folder;
    // The order matters: file is built from folder, and server from file and art.
    std::filesystem::path file = folder.path / "scores.db";
    ArtLibrary art{*embeddedFile("art.pack")};
    StandInServer server{file, {}, "token", art};
};

TEST_F(StandIn, RefusesMalformedRequestsWithoutTouchingItsFile) {
    // 2147483648 is one more than a 32-bit int holds, b_o makes four parts instead of three, and a
    // name of nine characters is too long.
    for (const char* record : {"", "5", "5_gelatrix3_", "5_other_bo", "-5_gelatrix3_bo", "5x_gelatrix3_bo",
                               "2147483648_gelatrix3_bo", "5_gelatrix3_b_o", "5_gelatrix3_ninechars"})
        EXPECT_EQ(status(ScoreService::SUBMIT_URL, submission(record)), 400) << record;

    // Ranks start at 1, and a number with text behind it is refused instead of being read up to
    // that text. Avatar 96 comes with the right token, so it must fail for its number.
    const std::pair<std::string_view, std::string> requests[] = {
        {ScoreService::SUBMIT_URL, submission("5_gelatrix3_bo") + "%27"},
        {ScoreService::RETRIEVE_URL, "min_rank=0&game_name=gelatrix3&time_based=0"},
        {ScoreService::RETRIEVE_URL, "min_rank=1;DROP TABLE scores&game_name=gelatrix3&time_based=0"},
        {ScoreService::RETRIEVE_URL, "min_rank=1&game_name=other&time_based=0"},
        {Ticker::URL_UNLOCK_AVATAR, "hash=guess&avatarid=95"},
        {Ticker::URL_UNLOCK_AVATAR, "hash=token&avatarid=96"},
        {Ticker::URL_IS_AVATAR_UNLOCKED, "avatarid=95"}};
    for (const auto& [path, body] : requests) EXPECT_EQ(status(path, body), 400) << body;
    EXPECT_EQ(status("/../scores.db", ""), 404);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StandIn, SetsADamagedFileAsideAndStartsAFreshTable) {
    ServerDatabase(file).addScore(7, "old");
    std::string broken = readFile(file);
    broken.replace(4096 + 8, 100, 100, '\xFF');  // the root of the scores, which only a read of them finds
    // The first damage is no database at all; the second shows only when the scores are read.
    for (const std::string& damage : {std::string(100, 'x') + std::string(4000, '\0'), broken}) {
        std::filesystem::remove(folder.path / "scores.db.damaged");
        writeFile(file, damage);
        StandInServer fresh{file, {}, "token", art};
        testing::internal::CaptureStderr();
        EXPECT_EQ(fresh.answer("", ScoreService::SUBMIT_URL, submission("5_gelatrix3_bo")).status, 200);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("gelatrix: {} is damaged; it is kept as scores.db.damaged\n", file.string()));
        EXPECT_EQ(readFile(folder.path / "scores.db.damaged"), damage);
        // Rank 1 for a score of 5 shows that the old 7 is gone. %7C is the encoded bar between the
        // places.
        EXPECT_EQ(fresh.answer("", ScoreService::RETRIEVE_URL, "min_rank=1&game_name=gelatrix3&time_based=0").body,
                  "result=1_5_bo%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0");
    }
}

TEST_F(StandIn, FailsWhileItsFileIsUnusableAndThenRecovers) {
    const auto inTheWay = folder.path / "in the way";
    writeFile(inTheWay, "a file, not a folder");
    StandInServer blocked{inTheWay / "scores.db", {}, "token", art};
    testing::internal::CaptureStderr();
    EXPECT_EQ(blocked.answer("", ScoreService::SUBMIT_URL, submission("5_gelatrix3_bo")).status, 500);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        fmt::format("gelatrix: cannot use {}: unable to open database file\n", (inTheWay / "scores.db").string()));
    std::filesystem::remove(inTheWay);
    // The same server object now succeeds, so a failure is not held on to, and the missing folder
    // is created on the way.
    EXPECT_EQ(blocked.answer("", ScoreService::SUBMIT_URL, submission("5_gelatrix3_bo")).status, 200);
}

TEST_F(StandIn, RefusesWhatIsNotARegularFileOnceAndKeepsTheTableInMemory) {
    const std::string retrieve = "min_rank=1&game_name=gelatrix3&time_based=0";
    // Opening a pipe can block until its other end is opened, so the kind of file has to be known
    // before any attempt to open it.
    for (const bool pipe : {true, false}) {
        std::filesystem::remove_all(file);
        if (pipe) {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(file);
        }
        StandInServer odd{file, {}, "token", art};
        testing::internal::CaptureStderr();
        EXPECT_EQ(odd.answer("", ScoreService::SUBMIT_URL, submission("5_gelatrix3_bo")).status, 200) << pipe;
        EXPECT_EQ(odd.answer("", ScoreService::RETRIEVE_URL, retrieve).body,
                  "result=1_5_bo%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0%7C0");
        // The capture spans all three requests, so the message may come only once.
        EXPECT_EQ(odd.answer("", ScoreService::SUBMIT_URL, submission("6_gelatrix3_bo")).status, 200);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("gelatrix: cannot use {}: it is not a regular file, so the scores are kept only until "
                              "the game ends\n",
                              file.string()));
    }
}

}  // namespace
}  // namespace gelatrix
