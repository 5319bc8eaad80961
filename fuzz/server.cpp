// Each line of the input is a request to a new stand-in server: a path, a space and a body.

#include "accounts/ticker.hpp"
#include "driver/driver.hpp"
#include "highscore/score_service.hpp"
#include "platform/embedded.hpp"
#include "standin/stand_in_server.hpp"
#include "target.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

constexpr int SERVER_ERROR = 500;

class ServerTarget final : public Target {
public:
    void run(std::string_view input) override {
        StandInServer server(":memory:", scrambler, "token", art);
        while (!input.empty()) {
            std::string_view body = takeUpTo('\n', input);
            const std::string_view path = takeUpTo(' ', body);
            // Changed bytes hardly ever unscramble to a record, so one after a "!" is scrambled here.
            const std::string form = body.starts_with('!') ? submission(body.substr(1)) : std::string(body);
            if (server.answer(StandInServer::LOCAL_ORIGIN, path, form).status == SERVER_ERROR)
                throw std::logic_error("a request upset the database");
        }
    }

    std::vector<std::string> words() override {
        return {std::string(ScoreService::SUBMIT_URL),
                std::string(ScoreService::RETRIEVE_URL),
                std::string(Ticker::URL_CHECK_LOGIN),
                std::string(StandInServer::ICON_PATH),
                "2147483647",
                "-1",
                "%00",
                "%",
                "';--"};
    }

private:
    std::string submission(std::string_view text) const {
        std::string record(text);
        std::erase_if(record, [&](char c) { return scrambler.source.find(c) == std::string::npos; });
        return Form{{{"data_string", scrambler.scramble(record)}, {"time_based", "0"}}}.encode();
    }

    const Scrambler scrambler{};
    ArtLibrary art{*embeddedFile("art.pack")};
};

}  // namespace

std::unique_ptr<Target> serverTarget() {
    return std::make_unique<ServerTarget>();
}

}  // namespace gelatrix
