/*
 * Answers score and avatar requests out of one database. `answer` picks a handler by exact path,
 * and each handler that reads a form checks its fields before it touches the database. The replies
 * are short texts, not pages. Requests from the same process come in through `serveLocally`, which
 * splits the address and passes the rest to `answer`.
 */
#include "standin/stand_in_server.hpp"

#include <fmt/core.h>

#include "accounts/avatar_manager.hpp"
#include "accounts/ticker.hpp"
#include "game/brimora_game.hpp"
#include "highscore/score_service.hpp"
#include "highscore/score_submit_panel.hpp"
#include "highscore/score_text.hpp"
#include "platform/display/surface.hpp"
#include "platform/log.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;

// The whole text must be the number: "", "12x", "+5" and a value too big for an int all give none,
// as does one below `least`.
std::optional<int> numberFrom(int least, std::string_view text) {
    const auto number = numberIn<int>(text);
    if (!number || *number < least) return {};
    return number;
}

// With nothing but a to z allowed, a name cannot contain the "_" or "|" that separate fields in a
// page of scores.
bool isName(std::string_view name) {
    return !name.empty() && name.size() <= ScoreSubmitPanel::MAX_LENGTH &&
           std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// `art` is kept by reference and first used in makeIcon, so the library must still exist then.
StandInServer::StandInServer(std::filesystem::path file, Scrambler scrambler, std::string avatarToken, ArtLibrary& art)
    : database(std::move(file)), scrambler(std::move(scrambler)), avatarToken(std::move(avatarToken)), art(art) {}

void StandInServer::serveLocally(Http& http) {
    // Has to come before the listener starts: the handler's own call then finds `icon` filled and
    // only reads it.
    makeIcon();
    serving = http.serveInBackground(std::string(LOCAL_ORIGIN) + '/', [this](const HttpRequest& request) {
        constexpr std::string_view ORIGIN = LOCAL_ORIGIN;
        // Cuts the origin without its slash, so the path keeps the leading "/" that ICON_PATH has.
        // A request without a form is answered like one with an empty form.
        return answer(ORIGIN, request.url.substr(ORIGIN.size()), request.form.value_or(Form{}).encode());
    });
}

// The try block spans the whole function, so a runtime_error from any handler ends as a 500. Other
// exceptions pass to the caller.
HttpReply StandInServer::answer(std::string_view origin, std::string_view path, std::string_view body) try {
    const Form form = Form::decode(body);
    if (path == ScoreService::SUBMIT_URL) return submitScore(form);
    if (path == ScoreService::RETRIEVE_URL) return retrieveScores(form);
    if (path == Ticker::URL_CHECK_LOGIN) return {OK, "status:1|username:Player"};
    if (path == Ticker::URL_IS_AVATAR_UNLOCKED) return isAvatarUnlocked(form);
    if (path == Ticker::URL_UNLOCK_AVATAR) return unlockAvatar(form, origin);
    if (path == ICON_PATH) return {OK, makeIcon()};
    return {NOT_FOUND};
} catch (const std::runtime_error& error) {
    warn(error.what());
    return {SERVER_ERROR};
}

HttpReply StandInServer::submitScore(const Form& form) {
    const std::string text = form.find("data_string").value_or("");
    if (text.find_first_not_of(scrambler.target) != std::string::npos) return {BAD_REQUEST};

    const std::string record = scrambler.unscramble(text);
    std::string_view rest = record;
    // The record reads score, game, name: "1200_", the game's id and "_anna" give 1200 and leave
    // "anna" in `rest`. If separators are missing, `rest` ends up empty and isName refuses it.
    // `game` and `rest` are views into `record`.
    const auto score = numberFrom(0, takeUpTo('_', rest));
    const std::string_view game = takeUpTo('_', rest);
    if (!score || game != BrimoraGame::game_id || !isName(rest) || form.find("time_based") != "0") return {BAD_REQUEST};
    database.addScore(*score, rest);
    return {OK, "result=1"};
}

HttpReply StandInServer::retrieveScores(const Form& form) {
    // Ranks count from 1. A missing field becomes "", which is no number, and so gets a 400.
    const auto first = numberFrom(1, form.find("min_rank").value_or(""));
    if (!first || form.find("game_name") != BrimoraGame::game_id || form.find("time_based") != "0")
        return {BAD_REQUEST};

    // One more than a page tells whether there is another.
    const auto entries = database.scores(*first, LINES_PER_PAGE + 1);
    // With nothing to list from this rank on, the reply is a bare 0 instead of a page of empty
    // lines.
    if (entries.empty()) return {OK, "result=0"};

    std::string page;
    // Writes exactly LINES_PER_PAGE lines, with "0" for those that have no entry. From rank 11, a
    // first entry of 900 by anna becomes "11_900_anna|".
    for (long line = 0; line < LINES_PER_PAGE; ++line) {
        if (line >= std::ssize(entries)) {
            page += "0|";
            continue;
        }
        // A name of just "n" would read as no entry.
        const auto& [score, name] = entries[line];
        page += fmt::format("{}_{}_{}|", *first + line, score, name == "n" ? "N" : name);
    }
    // Two flags end the page: whether scores follow it and whether any come before it. A full page
    // from rank 11 with more to come ends in "1|1".
    page += fmt::format("{:d}|{:d}", entries.size() > LINES_PER_PAGE, *first > 1);
    return {OK, Form{{{"result", page}}}.encode()};
}

const std::string& StandInServer::makeIcon() {
    if (icon.empty()) icon = Surface::of(*art.make("AvatarIcon")).encodePng(1);
    return icon;
}

// A missing field holds no value and so equals no string: it fails just as a wrong one does.
bool StandInServer::namesTheAvatar(const Form& form) const {
    return form.find("hash") == avatarToken && form.find("avatarid") == BrimoraAvatarManager::AVATAR_ID;
}

HttpReply StandInServer::isAvatarUnlocked(const Form& form) {
    if (!namesTheAvatar(form)) return {BAD_REQUEST};
    return {OK, database.hasAvatar(BrimoraAvatarManager::AVATAR_ID) ? "status:1" : "status:0"};
}

HttpReply StandInServer::unlockAvatar(const Form& form, std::string_view origin) {
    if (!namesTheAvatar(form)) return {BAD_REQUEST};
    database.addAvatar(BrimoraAvatarManager::AVATAR_ID);
    // The address has a ":" of its own, the sign that parts key from value in this reply, so it
    // goes in percent-encoded.
    return {OK, "status:1|message:You found a new avatar, King Vanilla!|icon:" +
                    percentEncode(fmt::format("{}{}", origin, ICON_PATH))};
}

}  // namespace gelatrix
