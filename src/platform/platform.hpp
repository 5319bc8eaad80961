#pragma once

#include "platform/audio/mixer.hpp"
#include "platform/display/art_library.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/host.hpp"
#include "platform/host/random.hpp"
#include "platform/net/http.hpp"
#include "platform/store/store.hpp"

namespace gelatrix {

// All the services on which the game stands.
struct Platform {
    Platform(Host& host, std::string_view artPack, std::filesystem::path saveFolder, std::uint64_t seed)
        : host(host), random(seed), art(artPack), stores(std::move(saveFolder)) {}

    // Delivers timers and replies, then runs a frame unless the frame rate is 0.
    void step() {
        stage.runTimers(host.elapsed());
        http.poll();
        if (stage.frameRate > 0) stage.runFrame();
    }

    Host& host;
    Random random;
    ArtLibrary art;
    Mixer mixer;
    Stores stores;
    Http http;
    Stage stage;
};

}  // namespace gelatrix
