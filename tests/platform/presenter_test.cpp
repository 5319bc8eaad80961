#include <gtest/gtest.h>

#include "platform/host/presenter.hpp"

namespace gelatrix {
namespace {

// A rasterizer on the processor scales the whole window again for every frame in which anything moves, where the
// window's own surface is sent only the parts that changed.
TEST(Presenter, DrawsThroughARendererOnlyWhereAGraphicsCardDraws) {
    const struct {
        RendererTraits renderer;
        bool through;
    } cases[] = {
        {{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false},
        {{"opengl", true, "softpipe"}, false},
        {{"opengl", true, "Software Rasterizer"}, false},
        {{"opengles2", true, "Google SwiftShader"}, false},
        {{"opengl", true, "D3D12 (Microsoft Basic Render Driver)"}, false},
        {{"opengl", true, "GDI Generic"}, false},
        {{"opengl", true, "Apple Software Renderer"}, false},
        {{"software", false, ""}, false},
        {{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, true},
        {{"opengl", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)"}, true},
        {{"opengl", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, true},
        {{"opengl", true, "virgl (AMD Radeon RX 6600)"}, true},
        {{"opengles2", true, "Mali-G52"}, true},
        {{"direct3d11", true, ""}, true},
        {{"metal", true, ""}, true},
    };
    for (const auto& [renderer, through] : cases) {
        EXPECT_EQ(drawsThrough(renderer, ""), through) << renderer.name << " on " << renderer.device;
    }
}

TEST(Presenter, FollowsTheRenderDriverThatTheUserAskedFor) {
    for (const char* device : {"llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA GeForce GTX 1060/PCIe/SSE2"}) {
        EXPECT_TRUE(drawsThrough({"opengl", true, device}, "opengl")) << device;
        EXPECT_TRUE(drawsThrough({"opengles2", true, device}, "OpenGLES2")) << device;
        EXPECT_FALSE(drawsThrough({"opengl", true, device}, "Software")) << device;
    }
}

// SDL makes another renderer where it cannot make the one asked for, and that one is judged on what it is.
TEST(Presenter, JudgesARendererMadeInPlaceOfTheOneAskedFor) {
    EXPECT_FALSE(drawsThrough({"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, "opengles2"));
    EXPECT_TRUE(drawsThrough({"opengl", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, "opengles2"));
}

}  // namespace
}  // namespace gelatrix
