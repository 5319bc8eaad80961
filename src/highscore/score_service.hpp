#pragma once

#include "highscore/scrambler.hpp"
#include "platform/net/http.hpp"

namespace gelatrix {

// The game's client of the high-score service, shared by the board and the submission panel.
class ScoreService {
public:
    static constexpr std::string_view RETRIEVE_URL = "/php/retrieve_scores.php";
    static constexpr std::string_view SUBMIT_URL = "/php/submit_score.php";

    ScoreService(Http& http, std::string server, Scrambler scrambler)
        : http(http), server(std::move(server)), scrambler(std::move(scrambler)) {}

    // The receiver gets the page that starts at that rank, or none if the request fails or its reply holds no page.
    Listener retrieve(int minRank, std::function<void(const std::optional<std::string>&)> receiver);
    // The score is still sent if the listener is dropped.
    Listener submit(int score, const std::string& name, std::function<void()> done);

    // Whether a submission has failed since this was last asked.
    bool takeFailure() { return std::exchange(failed, false); }

private:
    Http& http;
    std::string server;
    Scrambler scrambler;
    bool failed = false;
};

}  // namespace gelatrix
