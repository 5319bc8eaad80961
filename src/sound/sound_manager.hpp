#pragma once

#include <optional>
#include <set>

#include "platform/signal.hpp"
#include "sound/sound_names.hpp"

namespace gelatrix {

class Channel;
class Mixer;
class SoundManager_new;

// The first sound layer: the music, the plain effects, and the two switches for all sound.
class SoundManager {
public:
    enum Track { MENU, GAME, WIN, LOSE };

    SoundManager(Mixer& mixer, Signal<>& enterFrame, SoundManager_new& registry, bool music, bool sfx);

    Signal<std::string_view> effectStarted;
    Signal<bool> musicSwitched;
    Signal<bool> sfxSwitched;

    // However often an effect is asked for in one frame, it sounds once: eight blocks break no louder than one.
    void playSound(ClipSoundName name);

    // Asking for the current track does nothing. One asked for while music is off starts when it is switched on.
    void playMusic(Track track, bool force = false);
    std::optional<Track> currentTrack() const { return music_type; }

    void toggleMusic();
    void toggleSfx();

private:
    void stopMusic();

    Mixer& mixer;
    SoundManager_new& registry;
    bool music;
    bool sfx;
    std::optional<Track> music_type;
    std::shared_ptr<Channel> musicChannel;
    std::set<std::string_view> startedThisFrame;
    Listener newFrame;
};

}  // namespace gelatrix
