/*
 * Plays music and plain effects through the mixer, each behind its own switch. The frame signal
 * empties the set of effects already started, which limits repeats within a frame. Switching
 * effects also sets the registry's flag, so both sound layers follow one switch.
 */
#include "sound/sound_manager.hpp"

#include "platform/audio/mixer.hpp"
#include "sound/sound_manager_new.hpp"

namespace gelatrix {

SoundManager::SoundManager(Mixer& mixer, Signal<>& enterFrame, SoundManager_new& registry, bool music, bool sfx)
    : mixer(mixer),
      registry(registry),
      music(music),
      sfx(sfx),
      newFrame(enterFrame.connect([this] { startedThisFrame.clear(); })) {}

void SoundManager::playSound(ClipSoundName name) {
    if (!sfx || !startedThisFrame.insert(name.text()).second) return;
    if (const Sound* sound = mixer.findSound(name.text())) mixer.play(*sound);
    effectStarted.emit(name.text());
}

void SoundManager::playMusic(Track track, bool force) {
    // The track is recorded even while music is off, which lets toggleMusic start it later.
    if (std::exchange(music_type, track) == track && !force) return;
    if (!music) return;
    stopMusic();
    const auto& [soundClass, volume, loops] = MUSIC_TRACKS[track];
    if (const Sound* sound = mixer.findSound(soundClass))
        musicChannel = mixer.play(*sound, volume, loops ? Mixer::FOREVER : 1);
}

void SoundManager::stopMusic() {
    if (musicChannel) musicChannel->stop();
}

void SoundManager::toggleMusic() {
    music = !music;
    musicSwitched.emit(music);
    // Forced, because the remembered track equals the one asked for and would otherwise be
    // skipped.
    if (!music) stopMusic();
    else if (music_type) playMusic(*music_type, true);
}

void SoundManager::toggleSfx() {
    sfx = !sfx;
    registry.sfx = sfx;
    sfxSwitched.emit(sfx);
}

}  // namespace gelatrix
