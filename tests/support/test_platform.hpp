/*
 * Runs a headless platform with a scratch folder, stepped a frame at a time, for tests that need a
 * stage or art.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "driver/driver.hpp"
#include "folders.hpp"
#include "platform/host/headless_host.hpp"

namespace gelatrix {

// The platform alone, with the art of tests/art.
struct TestPlatform {
    // Members are built in this order: the platform takes the host, the pack and the folder's
    // path.
    ScratchFolder folder;
    std::string pack = readFile(TEST_BUILD_FOLDER / "test.pack");
    HeadlessHost host;
    Platform platform{host, pack, folder.path, 1};
    Stage& stage = platform.stage;
    ArtLibrary& art = platform.art;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.step(platform);
    }
};

}  // namespace gelatrix
