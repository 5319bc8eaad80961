#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/facade.hpp"

namespace gelatrix {

struct PhoneDevice;

// The input state of phone controllers, which exists with or without a phone bridge,
// and the names of the screen-state events to which a bridge listens.
class Padora : public Facade<Padora> {
public:
    static constexpr int SLOTS = 4;
    template <class T>
    using PerSlot = std::array<T, SLOTS>;  // by player number - 1

    PerSlot<std::shared_ptr<PhoneDevice>> devices;
    std::vector<std::shared_ptr<PhoneDevice>> deviceAssigned;  // those that pressed join
    PerSlot<bool> LEFT{}, RIGHT{}, UP{}, DOWN{}, FIRE{}, JUMP{};
    PerSlot<int> skins{};  // the flavour of each player's d-pad art, one of these
    enum Skin {
        SKIN_VANILLA,
        SKIN_STRAWBERRY,
        SKIN_CHOCOLATE,
        SKIN_SORBET,
        SKIN_MINT,
        SKIN_GUM,
        SKIN_LIQUORICE,
        SKIN_BACON
    };

    // Every screen-state event; nothing sends the first two, and a bridge listens to all but the first.
    static constexpr std::string_view AT_LOGO = "logo";
    static constexpr std::string_view AT_INTRO = "intro";
    static constexpr std::string_view AT_MENU = "menu";
    static constexpr std::string_view AT_JOIN = "join";
    static constexpr std::string_view AT_LEVEL_SELECT = "level_select";
    static constexpr std::string_view AT_CREDITS = "credits";
    static constexpr std::string_view AT_HELP = "help";
    static constexpr std::string_view AT_VIEW_SCORES = "view_scores";
    static constexpr std::string_view AT_SUBMIT_SCORES = "submit_score";
    static constexpr std::string_view AT_CONGRATS = "congrats";
    static constexpr std::string_view AT_LEVEL_FAILED = "level_failed";
    static constexpr std::string_view AT_LEVEL_COMPLETE = "level_complete";
    static constexpr std::string_view AT_PAUSE = "paused";
    static constexpr std::string_view AT_DISCONNECTED = "disconnected";
    static constexpr std::string_view AT_TUTORIAL = "tutorial";
    static constexpr std::string_view AT_GAME = "game";
    static constexpr std::string_view CONTROLLER_CONNECTED = "controller_connected";
    static constexpr std::string_view CONTROLLER_DISCONNECTED = "controller_disconnected";
};

}  // namespace gelatrix
