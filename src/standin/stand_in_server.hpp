#pragma once

#include "highscore/scrambler.hpp"
#include "platform/net/http.hpp"
#include "standin/server_database.hpp"

namespace gelatrix {

class ArtLibrary;

// Stands in for the high-score and account services: one table of scores, and one account that is always logged in.
class StandInServer {
public:
    // Where the game finds it when it runs in the same process. No real host can have this name.
    static constexpr const char* LOCAL_ORIGIN = "http://stand-in.invalid";
    static constexpr const char* FILE_NAME = "scores.db";
    static constexpr std::string_view ICON_PATH = "/avatars/crown.png";

    StandInServer(std::filesystem::path file, Scrambler scrambler, std::string avatarToken, ArtLibrary& art);

    // Opens the file of scores and avatars now, rather than when a request first needs it. Throws, with the file and
    // the reason, if it cannot be used.
    void open() { database.open(); }

    // Answers a request with its form-encoded body. `origin` is the address at which the client reached this server.
    // A malformed request gets 400 and changes nothing; 500 means that the file cannot be used.
    HttpReply answer(std::string_view origin, std::string_view path, std::string_view body);

    // Answers all that `http` sends to LOCAL_ORIGIN, on a thread of its own, until this is gone. `http` must outlive
    // this.
    void serveLocally(Http& http);

private:
    HttpReply submitScore(const Form& form);
    HttpReply retrieveScores(const Form& form);
    HttpReply isAvatarUnlocked(const Form& form);
    HttpReply unlockAvatar(const Form& form, std::string_view origin);
    bool namesTheAvatar(const Form& form) const;
    // Touches the art only the first time, which for a server in the background is before it serves.
    const std::string& makeIcon();

    ServerDatabase database;
    Scrambler scrambler;
    std::string avatarToken;
    ArtLibrary& art;
    std::string icon;  // as a PNG
    Listener serving;  // last, so that what is under way ends before the rest
};

}  // namespace gelatrix
