#pragma once

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

/// Where bright ink (red above 160, as red or white text on the field's deep blue) lies on a
/// frame of the field's size: the smallest field rectangle (y up) around those pixels, or an
/// empty one when there is none.
inline gf::Rect InkOf(const gf::Image& frame) {
    int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (gf::Image::Red(frame.At(x, y)) > 160) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {float(x0), float(frame.height - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}
