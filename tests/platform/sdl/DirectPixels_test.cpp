/*
 * Checks a path that writes textures straight into a surface's pixels instead of going through the
 * SDL renderer. A small canvas bundles surface, renderer and texture, the code under test gets the
 * surface through a callback, and single pixels are read back on both sides of an expected edge.
 * The second half checks that unsupported cases return false and leave the background untouched,
 * so that a caller can still draw by other means.
 */
#include "platform/sdl/DirectPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using gf::DirectPixels;

namespace {

constexpr uint32_t kBackground = 0xFF102030u;
constexpr uint32_t kPicture = 0xFFE04020u;

/// A software renderer over a 64 x 64 surface of `format`, and an 8 x 8 texture of one colour.
struct Canvas {
    // Streaming is the default because SDL can lock such a texture for access to its pixels, which
    // it refuses for a static one.
    explicit Canvas(uint32_t format = SDL_PIXELFORMAT_ARGB8888, int access = SDL_TEXTUREACCESS_STREAMING)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x10, 0x20, 0x30));
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, 8, 8);
        const std::vector<uint32_t> pixels(64, kPicture);
        // The last argument is the length of a row in bytes: 8 pixels of 4 bytes.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 8 * 4);
    }
    // The destructor frees raw SDL handles, so a copy would free them twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // Released in reverse order of creation: the texture belongs to the renderer, which draws into
    // the surface.
    ~Canvas() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The pitch is in bytes, hence the division by 4. Alpha is forced to opaque so that
    // comparisons depend on colour alone.
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] | 0xFF000000u; }
    // The callback captures this canvas, so the canvas must outlive whatever holds it.
    DirectPixels::Target Target() {
        return [this] { return surface; };
    }

    // The surface must stay declared before the renderer, because members are initialised in
    // declaration order and the renderer is made from it.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
};

constexpr gf::TextureCache::IntRect kWhole{0, 0, 64, 64};

TEST(DirectPixels, DrawsStraightIntoTheTargetsPixelsAndOnlyInsideTheClip) {
    Canvas canvas;
    ASSERT_NE(canvas.texture, nullptr) << SDL_GetError();
    DirectPixels direct(canvas.renderer, canvas.Target());
    // The rectangle covers 4 to 19 on both axes and the clip ends before x = 12, so (11, 19) is
    // the last pixel drawn.
    ASSERT_TRUE(direct.Draw(canvas.texture, nullptr, nullptr, {.x = 4, .y = 4, .w = 16, .h = 16}, {}, false, {0, 0, 12, 64}));
    EXPECT_EQ(canvas.At(4, 4), kPicture);
    EXPECT_EQ(canvas.At(11, 19), kPicture);
    EXPECT_EQ(canvas.At(12, 10), kBackground) << "beyond the clip";
    EXPECT_EQ(canvas.At(3, 10), kBackground);
    EXPECT_EQ(canvas.At(8, 20), kBackground);
    // Quads blend upright pieces of the texture each at its own place.
    ASSERT_TRUE(direct.DrawQuads(canvas.texture, {{{0, 0, 2, 2}, {40, 40, 4, 4}, {}}, {{0, 0, 8, 8}, {50, 10, 2, 2}, {}}}, kWhole));
    EXPECT_EQ(canvas.At(43, 43), kPicture);
    EXPECT_EQ(canvas.At(44, 44), kBackground);
    EXPECT_EQ(canvas.At(51, 11), kPicture);
    EXPECT_EQ(canvas.At(52, 11), kBackground);
}

// Where the direct path cannot draw it says so and leaves every pixel for the renderer's own copy.
struct Refusal {
    const char* name;
    bool target;
    uint32_t format;
    int access;
};

class DirectPixelsRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(DirectPixelsRefuses, AndDrawsNothing) {
    Canvas canvas(GetParam().format, GetParam().access);
    ASSERT_NE(canvas.texture, nullptr) << SDL_GetError();
    DirectPixels direct(canvas.renderer, GetParam().target ? canvas.Target() : DirectPixels::Target{});
    // The destination covers the whole surface, so a wrongly accepted draw would change the pixel
    // read below.
    EXPECT_FALSE(direct.Draw(canvas.texture, nullptr, nullptr, {.x = 0, .y = 0, .w = 64, .h = 64}, {}, false, kWhole));
    EXPECT_FALSE(direct.DrawQuads(canvas.texture, {{{0, 0, 8, 8}, {0, 0, 64, 64}, {}}}, kWhole));
    // The background 10 20 30 reads as 0xFF302010 when red and blue are stored the other way
    // round.
    EXPECT_EQ(canvas.At(32, 32), GetParam().format == SDL_PIXELFORMAT_ARGB8888 ? kBackground : 0xFF302010u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectPixelsRefuses,
                         testing::Values(Refusal{"WithoutATarget", false, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING},
                                         Refusal{"OnTargetPixelsOfAnotherOrder", true, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING},
                                         Refusal{"AnUnreadableTexture", true, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC}),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
