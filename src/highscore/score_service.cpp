/*
 * Sends form requests to the score server and hands the outcome to a callback. A failed retrieval
 * reaches the receiver as an empty optional, while a failed submission only sets a flag, which the
 * board takes when it opens. Both calls return a listener, which the caller keeps for as long as
 * it wants the reply.
 */
#include "highscore/score_service.hpp"

#include "game/brimora_game.hpp"
#include "highscore/score_text.hpp"
#include "platform/log.hpp"

namespace gelatrix {
namespace {

constexpr const char* TIME_BASED = BrimoraGame::time_based ? "1" : "0";

// A status of 0 means that no reply came; 404 gives "status 404".
std::string errorText(const HttpReply& reply) {
    return reply.status == 0 ? "no answer" : "status " + std::to_string(reply.status);
}

}  // namespace

Listener ScoreService::retrieve(int minRank, std::function<void(const std::optional<std::string>&)> receiver) {
    constexpr std::size_t LONGEST_REPLY = 8 << 10;

    Form form{{{"min_rank", std::to_string(minRank)},
               {"game_name", std::string(BrimoraGame::game_id)},
               {"time_based", TIME_BASED}}};
    return http.send({.url = server + std::string(RETRIEVE_URL), .form = std::move(form), .maxBytes = LONGEST_REPLY},
                     [receiver = std::move(receiver)](const HttpReply& reply) {
                         if (!reply.ok()) trace("Retrieve scores failed: " + errorText(reply));
                         receiver(reply.ok() ? Form::decode(reply.body).find("result") : std::nullopt);
                     });
}

Listener ScoreService::submit(int score, const std::string& name, std::function<void()> done) {
    Form form{{{"data_string", getScoreData(scrambler, score, name)}, {"time_based", TIME_BASED}}};
    return http.send({.url = server + std::string(SUBMIT_URL), .form = std::move(form)},
                     [this, done = std::move(done)](const HttpReply& reply) {
                         // Set before done() runs, since that may open the board that reads it. A
                         // success clears an earlier failure.
                         failed = !reply.ok();
                         trace(failed ? "Submit score failed: " + errorText(reply) : "Score submitted");
                         done();
                     });
}

}  // namespace gelatrix
