/*
 * Lists the sounds of both layers and the music, and turns a literal name into an index into one
 * of the effect tables during compilation. The table is part of the name's type, which keeps the
 * two layers' names apart. At run time a name is just that index, from which its text and its
 * entry are read.
 */
#pragma once

#include <string_view>

namespace gelatrix {

// The effects of the sound clip. Each is the sound class of its own name.
inline constexpr std::string_view CLIP_SOUNDS[] = {
    "transition",
    "endlevel",
    "ice_wall",
    "directional_tile",
    "ice_wall_destroy",
    "flametile",
    "pick_up_fruit",
    "cherry_transport",
    "icecream_breath_in",
    "pineapple",
    "ice_cream_hurt",
    "icecream_kick",
    "squid_slap",
    "squid_ground_pound",
    "squid_electric",
    "log_roll_hit",
    "duck",
    "menupopup",
    "brimora",
};

// An entry with only a name plays at volume 1 from the class of that name. The volume is
// multiplied by the caller's factor: "kid_sad" at factor 0.5 plays at 1.5 * 0.5 = 0.75.
struct RegisteredEffect {
    std::string_view name;
    double baseVolume = 1;
    // The default reads the name, so the name must be declared before it. "wake_up" overrides it
    // and plays "wake_up2".
    std::string_view soundClass = name;
};

// The effects of the registry.
inline constexpr RegisteredEffect REGISTERED_EFFECTS[] = {
    {"fly_eat"},
    {"boar_sneeze"},
    {"egg_break"},
    {"bucket_shoot"},
    {"snowball_hit"},
    {"sponge_absorbe"},
    {"sponge_shoot"},
    {"narwhal_hit"},
    {"narwhal_drill"},
    {"cherry_transport_new"},
    {"cannon_shoot"},
    {"wall_hit"},
    {"volcano_warning"},
    {"volcano_hit"},
    {"snowmachine_warning"},
    {"snowmachine_hit"},
    {"falling_sound"},
    {"carrot_in"},
    {"carrot_out"},
    {"coffee_drill"},
    {"chilli_melt"},
    {"mint_choc_chip_voice"},
    {"sorbet_voice"},
    {"strawberry_voice"},
    {"vanilla_voice"},
    {"bubblegum_voice"},
    {"chocolate_voice"},
    {"licorice_voice", 1.4},
    {"smokey_bacon_voice", 1.2},
    {"ticker_alert"},
    {"alien_morph_in"},
    {"alien_morph_out"},
    {"boot_spin"},
    {"explosion"},
    {"wake_up", 1, "wake_up2"},
    {"stomp_to_sleep"},
    {"worm_dig"},
    {"worm_jump_out"},
    {"sheriff_spin_attack"},
    {"ufo_tractor_up"},
    {"ufo_tractor_down"},
    {"kid_sad", 1.5},
    {"bullet1"},
    {"bullet2"},
    {"alien3"},
};

struct MusicTrack {
    std::string_view soundClass;
    double volume;
    bool loops;
};

// Indexed by SoundManager::Track, so the order must match MENU, GAME, WIN, LOSE: GAME is 1 and
// gives "GameMusic".
inline constexpr MusicTrack MUSIC_TRACKS[] = {
    {"MenuMusic", 1.2, true}, {"GameMusic", 1.2, true}, {"WinMusic", 0.8, false}, {"LoseMusic", 0.8, false}};

// A name from one of the tables above. A misspelt one, or one given to the wrong layer, does not compile.
template <const auto& TABLE>
class SoundName {
public:
    // "endlevel" stops at index 1 of the clip table. An unknown name runs past the end, which is
    // not allowed in a constant expression.
    consteval SoundName(const char* name) {
        while (nameOf(TABLE[index]) != name) ++index;
    }

    constexpr const auto& entry() const { return TABLE[index]; }
    constexpr std::string_view text() const { return nameOf(entry()); }

private:
    // Two overloads let one template search both a table of plain names and one of entries.
    static constexpr std::string_view nameOf(std::string_view name) { return name; }
    static constexpr std::string_view nameOf(const RegisteredEffect& effect) { return effect.name; }

    int index = 0;
};

using ClipSoundName = SoundName<CLIP_SOUNDS>;
using EffectName = SoundName<REGISTERED_EFFECTS>;

}  // namespace gelatrix
