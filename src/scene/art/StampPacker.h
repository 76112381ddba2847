#pragma once

#include <cmath>
#include <vector>

#include "platform/render/StampSheet.h"
#include "scene/art/Canvas.h"

namespace art {

/// Gathers small pictures drawn at their places on a field and packs them into one stamp sheet,
/// so a mostly empty layer costs only what it shows.
class StampPacker {
public:
    /// Stamps placed on a field of that many pixels, the sheet's layer (its y runs up from the bottom).
    StampPacker(int fieldWidth, int fieldHeight) : fieldWidth_(fieldWidth), fieldHeight_(fieldHeight) {}

    /// One stamp around `at` (field pixels, y down). `draw(canvas, centre)` paints it on a fresh
    /// canvas whose pixel grid is the field's, with `at` at `centre`, so it comes out exactly as
    /// it would on the field itself; nothing it paints may lie further than `reach` from `at`.
    template <class Draw>
    void Add(Point at, float reach, Draw draw) {
        // A pixel more on every side than the reach, so a rounding slip still shows in the test.
        const int x0 = int(std::floor(at.x - reach)) - 1, y0 = int(std::floor(at.y - reach)) - 1;
        const int size = int(std::ceil(2 * reach)) + 3;
        Canvas canvas(size, size);
        draw(canvas, Point{at.x - float(x0), at.y - float(y0)});
        Keep(canvas.Take(), x0, y0);
    }

    /// The stamps in the order they were added (the order they are drawn in), packed into one picture.
    gf::StampSheet Pack() const;

private:
    struct Piece {
        gf::Image image;
        int x, y;  // its top left pixel on the field
    };
    /// Keeps the painted part of a stamp's canvas, if any.
    void Keep(const gf::Image& canvas, int x, int y);

    int fieldWidth_, fieldHeight_;
    std::vector<Piece> pieces_;
};

}  // namespace art
