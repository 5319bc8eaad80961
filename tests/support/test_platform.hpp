#pragma once

#include <fstream>
#include <sstream>

#include "driver/scratch_folder.hpp"
#include "folders.hpp"
#include "platform/host/headless_host.hpp"

namespace gelatrix {

inline std::string readFile(const std::filesystem::path& path) {
    return (std::ostringstream{} << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

// The platform alone, with the art of tests/art.
struct TestPlatform {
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
