#pragma once

#include <cstdint>

namespace gf {

/// Draws a picture turned about a point straight into 32-bit pixels, the nearest source pixel
/// for each target pixel, blended over them as SDL's software renderer blends: what that
/// renderer does for a turned sprite, without the turned copy it makes and frees each time
/// and without the corners outside the picture. Upright, it is a resized and tinted copy (a
/// particle's) and, kept to one side of a line, part of a cool-down's sweep. Only the software
/// path draws this way.
struct TurnedBlit {
    /// Where a picture's visible pixels lie: between these lines of its pixel grid (columns,
    /// rows, x + y and x - y, inclusive), so that a turned copy need not visit the transparent
    /// corners around a round picture (half an asteroid's square).
    struct Extent {
        int minX = 0, maxX = -1, minY = 0, maxY = -1, minSum = 0, maxSum = -1, minDiff = 0, maxDiff = -1;
    };
    /// ARGB source pixels, `pitch` pixels a row; `extent`, if known, bounds the visible ones.
    struct Source {
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;
        const Extent* extent = nullptr;
    };
    /// The extent of the pixels with any alpha.
    static Extent ExtentOf(const uint32_t* argb, int width, int height);
    /// XRGB or ARGB target pixels, `pitch` pixels a row, drawn only inside the clip.
    struct Target {
        uint32_t* pixels = nullptr;
        int pitch = 0;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    };
    /// Where the picture goes, in target pixels (y down): the unturned rectangle, the point
    /// it turns about (from the rectangle's top left) and the clockwise angle; flips act on
    /// the picture before it turns.
    struct Place {
        float x = 0, y = 0, w = 0, h = 0;
        float pivotX = 0, pivotY = 0;
        double degrees = 0;
        bool flipX = false, flipY = false;
        /// Only target pixels whose centre (x, y) has keepX * x + keepY * y + keepC >= 0.
        double keepX = 0, keepY = 0, keepC = 0;
    };
    /// Modulation, 0..255 a channel, as a texture's colour and alpha mods.
    struct Mods {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    /// Draws `src` at `place`; with `blend` false the picture's pixels replace the target's.
    static void Draw(const Source& src, const Target& dst, const Place& place, Mods mods, bool blend);
};

}  // namespace gf
