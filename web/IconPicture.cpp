// The home-screen icon of the web page, drawn from the game's own art: the player's ship on the
// game's deep space, with a few stars. Written as a PAM picture (RGBA), which the site's packer
// turns into PNG files; nothing binary is kept in the repository.
//
// Usage: glidefire_icon SIZE OUT.pam

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/Image.h"
#include "scene/art/Palette.h"
#include "scene/art/ShipArt.h"

namespace {

using gf::Image;

uint32_t Mix(uint32_t a, uint32_t b, float t) {
    const auto channel = [&](int shift) {
        const float x = float((a >> shift) & 0xFF), y = float((b >> shift) & 0xFF);
        return uint32_t(std::lround(x + (y - x) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

uint32_t Over(uint32_t below, uint32_t above) { return Mix(below, above | 0xFF000000u, float(above >> 24) / 255.0f); }

uint32_t Rgb(art::Color c) {
    const auto channel = [](float v) { return uint8_t(std::lround(v * 255)); };
    return Image::Rgba(channel(c.r), channel(c.g), channel(c.b));
}

/// The ship's pixel at (u, v) in 0..1 across its picture, interpolated between its four nearest.
uint32_t Sample(const Image& ship, float u, float v) {
    const float x = u * float(ship.width) - 0.5f, y = v * float(ship.height) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const auto at = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= ship.width || py >= ship.height) return 0u;
        return ship.At(px, py);
    };
    const float fx = x - float(x0), fy = y - float(y0);
    return Mix(Mix(at(x0, y0), at(x0 + 1, y0), fx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

Image Icon(int size) {
    Image icon(size, size);
    const uint32_t top = Rgb(art::palette::kSpaceTop), mid = Rgb(art::palette::kSpaceMid);
    const uint32_t bottom = Rgb(art::palette::kSpaceBottom);
    for (int y = 0; y < size; ++y) {
        const float t = float(y) / float(size - 1);
        const uint32_t row = t < 0.5f ? Mix(top, mid, t * 2) : Mix(mid, bottom, (t - 0.5f) * 2);
        for (int x = 0; x < size; ++x) icon.At(x, y) = row;
    }
    // A few fixed stars, as the game's field shows them.
    const float stars[][3] = {{0.14f, 0.18f, 0.010f}, {0.78f, 0.12f, 0.007f}, {0.88f, 0.74f, 0.009f},
                              {0.22f, 0.82f, 0.006f}, {0.55f, 0.08f, 0.005f}, {0.07f, 0.55f, 0.006f}};
    for (const auto& [sx, sy, sr] : stars) {
        const float cx = sx * float(size), cy = sy * float(size), r = std::max(1.0f, sr * float(size));
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
                if (x < 0 || y < 0 || x >= size || y >= size) continue;
                const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
                const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                icon.At(x, y) = Mix(icon.At(x, y), Rgb(art::palette::kStarWhite), a);
            }
    }
    // The ship across the middle, inside the safe zone a round mask leaves (80 % of the side).
    const Image ship = art::PlayerShip();
    const float width = 0.72f * float(size), height = width * float(ship.height) / float(ship.width);
    const float left = (float(size) - width) / 2, topEdge = (float(size) - height) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f - left) / width, v = (float(y) + 0.5f - topEdge) / height;
            if (u < 0 || v < 0 || u > 1 || v > 1) continue;
            icon.At(x, y) = Over(icon.At(x, y), Sample(ship, u, v));
        }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 16) {
        std::fputs("usage: glidefire_icon SIZE OUT.pam\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const Image icon = Icon(size);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", size, size);
    for (const uint32_t p : icon.Pixels()) {
        const unsigned char rgba[4] = {Image::Red(p), Image::Green(p), Image::Blue(p), Image::Alpha(p)};
        std::fwrite(rgba, 1, 4, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
