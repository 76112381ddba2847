/*
 * Checks how a renderer is chosen, in two layers. The rules that judge a GL renderer string and an
 * X server's extensions run on tables of plain data, with no display. The choice itself then runs
 * against a real SDL window on the dummy video driver, where each test reads back the renderer's
 * name and the stated reason, and destroys the renderer before the fixture takes down the window.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Name {
    const char* glRenderer;
    bool software;
};

class SoftwareRasteriser : public testing::TestWithParam<Name> {};

TEST_P(SoftwareRasteriser, IsToldFromTheGlRendererString) {
    EXPECT_EQ(gf::RendererChoice::IsSoftwareRasteriser(GetParam().glRenderer), GetParam().software) << GetParam().glRenderer;
}

// The upper-case LLVMPIPE row needs a match that ignores case. The navi23 row names LLVM yet is
// hardware, so finding "LLVM" alone must not count as software.
INSTANTIATE_TEST_SUITE_P(Names, SoftwareRasteriser,
                         testing::Values(Name{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Name{"softpipe", true},
                                         Name{"Gallium 0.4 on LLVMPIPE (LLVM 3.4, 128 bits)", true},
                                         Name{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                         Name{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                                         Name{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Name{"", false}));

struct Server {
    const char* name;
    std::vector<std::string> extensions;
    bool direct;
};

class XServer : public testing::TestWithParam<Server> {};

TEST_P(XServer, OffersDirectRenderingOnlyWithOneOfItsExtensions) {
    const auto& s = GetParam();
    // The lambda stands in for the server's extension query and matches whole names, so "DRI3" is
    // not found in a list holding only "DRI2".
    const bool direct = gf::RendererChoice::OffersDirectRendering([&](const char* name) {
        return std::find(s.extensions.begin(), s.extensions.end(), name) != s.extensions.end();
    });
    EXPECT_EQ(direct, s.direct) << s.name;
}

// "Present" appears in both a false and a true row, so it decides nothing by itself. The names
// become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Servers, XServer,
                         testing::Values(Server{"VirtualDisplay", {"GLX", "Present", "MIT-SHM", "RANDR"}, false},
                                         Server{"Nothing", {}, false}, Server{"Dri3", {"GLX", "DRI3", "Present"}, true},
                                         Server{"Dri2Only", {"GLX", "DRI2"}, true},
                                         Server{"Nvidia", {"GLX", "NV-GLX", "NV-CONTROL"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// SDL's dummy video driver has a window but only the software renderer.
class RendererChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads the variable when video starts, so it must be set before the init call.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("choice", 0, 0, 320, 200, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp failed, so the window may still be null.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
        // Cleared here rather than in the test that sets it, because a failed ASSERT leaves the
        // test body early.
        unsetenv("SDL_RENDER_DRIVER");
    }
    static std::string NameOf(SDL_Renderer* r) {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
    }
    SDL_Window* window = nullptr;
};

TEST_F(RendererChoiceTest, WithoutAnAcceleratedRendererTheSoftwareOneDrawsAndTheReasonSaysSo) {
    const gf::RendererChoice c = gf::RendererChoice::Open(window);
    ASSERT_NE(c.renderer, nullptr) << c.why;
    EXPECT_EQ(NameOf(c.renderer), "software");
    // rfind from position 0 tests the prefix only, which leaves the rest of the reason free to
    // vary.
    EXPECT_EQ(c.why.rfind("no accelerated renderer", 0), 0u) << c.why;
    SDL_DestroyRenderer(c.renderer);
}

TEST_F(RendererChoiceTest, TheEnvironmentsRendererIsTakenAsAsked) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const gf::RendererChoice c = gf::RendererChoice::Open(window);
    ASSERT_NE(c.renderer, nullptr) << c.why;
    EXPECT_EQ(NameOf(c.renderer), "software");
    // Both tests end with the software renderer, so only the reason shows that the variable
    // decided.
    EXPECT_EQ(c.why, "SDL_RENDER_DRIVER is software");
    SDL_DestroyRenderer(c.renderer);
}

}  // namespace
