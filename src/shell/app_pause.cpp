/*
 * Changes of focus are only turned into stage events, and the events do the work, so any other
 * sender of STOP_GAME or RESUME_GAME gets the same pause.
 */
#include "shell/app_pause.hpp"

namespace gelatrix {

AppPause::AppPause(Platform& platform, Store& store)
    : stage(platform.stage),
      mixer(platform.mixer),
      store(store),
      listeners{
          stage.deactivated.connect([this] { stage.dispatchEvent(STOP_GAME); }),
          stage.activated.connect([this] { stage.dispatchEvent(RESUME_GAME); }),
          stage.addEventListener(STOP_GAME, [this] { stop(); }),
          stage.addEventListener(RESUME_GAME, [this] { resume(); }),
      } {}

void AppPause::stop() {
    // A second stop would store the silence of the first.
    if (stage.frameRate == FRAME_RATE) {
        store.set("volume", mixer.globalVolume.load());
        store.flush();
    }
    mixer.globalVolume = 0;
    stage.frameRate = 0;
}

void AppPause::resume() {
    // The frame rate also marks whether the application is running: stop() stores the volume only
    // while it is at FRAME_RATE.
    stage.frameRate = FRAME_RATE;
    if (const auto volume = store.get<double>("volume")) mixer.globalVolume = *volume;
}

}  // namespace gelatrix
