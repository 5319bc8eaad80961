/*
 * Plays registered effects and keeps the latest channel of each name, so that it can be stopped or
 * faded. One-shots are also held in a list that is sacrificed when a loop gets no channel. Running
 * loops have an entry of their own, and a frame listener exists only while some loop fades.
 */
#include "sound/sound_manager_new.hpp"

#include "platform/audio/mixer.hpp"

namespace gelatrix {

std::shared_ptr<Channel> SoundManager_new::start(EffectName name, double factor, int repeats) {
    const Sound* sound = mixer.findSound(name.entry().soundClass);
    auto channel = sound ? mixer.play(*sound, name.entry().baseVolume * factor, repeats) : nullptr;
    return channels[name.text()] = std::move(channel);
}

void SoundManager_new::playSound(EffectName name, double factor) {
    if (!sfx) return;
    if (auto channel = start(name, factor, 1)) expendables.push_back(std::move(channel));
    // Only finished channels are dropped, so the list can stay above the limit while all of them
    // play.
    if (expendables.size() >= MAX_EXPENDABLES) {
        std::erase_if(expendables, [](const auto& channel) { return !channel->isPlaying(); });
    }
    effectStarted.emit(name.text());
}

void SoundManager_new::loopSound(EffectName name, double factor) {
    // The entry is made even with effects off, so isLooping then answers true although nothing
    // sounds.
    if (!loops.emplace(name.text(), SoundLoop{name.entry().baseVolume * factor}).second || !sfx) return;
    if (!start(name, factor, Mixer::FOREVER)) {
        for (const auto& channel : std::exchange(expendables, {})) channel->stop();
        start(name, factor, Mixer::FOREVER);
    }
    effectStarted.emit(name.text());
}

void SoundManager_new::fadeLoopSound(EffectName name, double step) {
    const auto loop = loops.find(name.text());
    if (loop == loops.end() || loop->second.fadeStep != 0) return;
    if (!sfx) return stopSound(name);
    loop->second.fadeStep = step;
    if (!fading) fading = enterFrame.connect([this] { fade(); });
}

void SoundManager_new::fade() {
    bool anyFading = false;
    for (auto next = loops.begin(); next != loops.end();) {
        // The iterator moves on first, because stop erases the current entry.
        auto& [name, loop] = *next++;
        if (loop.fadeStep == 0) continue;
        anyFading = true;
        // From volume 1 with a step of -0.25 the loop plays at 0.75, 0.5 and 0.25, and stops on
        // the fourth frame.
        loop.volume += loop.fadeStep;
        if (loop.volume <= 0) stop(name);
        else if (const auto& channel = channels[name]) channel->volume = loop.volume;
    }
    if (!anyFading) fading.reset();
}

void SoundManager_new::stop(std::string_view name) {
    if (const auto stopped = channels.extract(name); stopped && stopped.mapped()) stopped.mapped()->stop();
    loops.erase(name);
}

void SoundManager_new::stopAllSounds() {
    // Emitted while the entries still exist, so a listener still finds the loop running.
    for (const auto& [name, loop] : loops) loopSilenced.emit(name);
    while (!channels.empty()) stop(channels.begin()->first);
    stopAllLoops();
}

void SoundManager_new::stopAllLoops() {
    while (!loops.empty()) stop(loops.begin()->first);
}

}  // namespace gelatrix
