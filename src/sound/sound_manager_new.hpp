#pragma once

#include "platform/signal.hpp"
#include "sound/sound_names.hpp"

namespace gelatrix {

class Channel;
class Mixer;

// The second sound layer, the effect registry: effects with a volume factor, and loops that fade out.
class SoundManager_new {
public:
    SoundManager_new(Mixer& mixer, Signal<>& enterFrame) : mixer(mixer), enterFrame(enterFrame) {}

    bool sfx = true;
    Signal<std::string_view> effectStarted;
    // A running loop that `stopAllSounds` stops: the next ask for it starts it again.
    Signal<std::string_view> loopSilenced;

    void playSound(EffectName name, double factor = 1);

    // Does nothing if that loop already runs.
    void loopSound(EffectName name, double factor = 1);
    bool isLooping(EffectName name) const { return loops.contains(name.text()); }
    // Changes the loop's volume by `step`, which is negative, on every frame until it is silent.
    void fadeLoopSound(EffectName name, double step);

    // These stop the latest play of a name; earlier ones run to their end.
    void stopSound(EffectName name) { stop(name.text()); }
    void stopAllSounds();
    void stopAllLoops();

private:
    struct SoundLoop {
        double volume;
        double fadeStep = 0;
    };

    std::shared_ptr<Channel> start(EffectName name, double factor, int repeats);
    void stop(std::string_view name);
    void fade();

    static constexpr std::size_t MAX_EXPENDABLES = 64;

    Mixer& mixer;
    Signal<>& enterFrame;
    Listener fading;
    std::map<std::string_view, std::shared_ptr<Channel>> channels;
    std::map<std::string_view, SoundLoop> loops;
    std::vector<std::shared_ptr<Channel>> expendables;  // one-shots, which give way to a loop that finds no channel
};

}  // namespace gelatrix
