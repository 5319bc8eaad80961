#pragma once

#include "platform/facade.hpp"
#include "platform/signal.hpp"

namespace gelatrix {

class BrimoraAvatarInGame;

// Keeps a record of each avatar that a level has offered, and makes its gift show that record's state.
class BrimoraAvatarManager : public Facade<BrimoraAvatarManager> {
public:
    static constexpr std::string_view AVATAR_ID = "95";

    enum State { NORM, SHAKE, COLLECTING, ALREADY_COLLECTED };

    struct Record {
        std::weak_ptr<BrimoraAvatarInGame> mc;
        bool alreadyCollected = false;  // the account holds the avatar
        State state = NORM;
    };

    explicit BrimoraAvatarManager(const std::string& token) : hash{token}, avatars(hash.size()) {}

    static BrimoraAvatarManager& getInstance() { return instance(); }

    // By avatar index: the service's id, and the token that it expects with that id.
    const std::vector<std::string> avatar_id{std::string(AVATAR_ID)};
    const std::vector<std::string> hash;
    std::vector<Record> avatars;

    int activeAvatarIndex = 0;  // of the last request
    Record& activeAvatar() { return avatars.at(activeAvatarIndex); }

    // Registers a gift, in place of an earlier level's. All of these need a working ticker.
    void init(BrimoraAvatarInGame& gift);
    void detected() const;
    void cannotCollect() { activeAvatar().state = SHAKE; }
    static void avatarClicked(int index);

private:
    static void step(Record& avatar, BrimoraAvatarInGame& gift);

    Listener stepping;
};

}  // namespace gelatrix
