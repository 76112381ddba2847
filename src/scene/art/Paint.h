#pragma once

#include <initializer_list>
#include <vector>

#include "scene/art/Color.h"

namespace art {

/// One colour of a gradient at position `at` (0..1 along the gradient).
struct ColorStop {
    float at = 0;
    Color color;
};

/// What a shape is filled with: a solid colour or a linear or radial gradient in canvas pixels.
class Paint {
public:
    /// A solid colour; implicit because it is by far the most common paint.
    Paint(Color color) : stops_{{0, color}} {}  // NOLINT(google-explicit-constructor)

    /// Colour runs from the first stop at (x0, y0) to the last at (x1, y1); beyond the ends it holds.
    static Paint Linear(float x0, float y0, float x1, float y1, std::initializer_list<ColorStop> stops);
    /// Colour runs from the centre (first stop) out to `radius` (last stop).
    static Paint Radial(float cx, float cy, float radius, std::initializer_list<ColorStop> stops);

    /// The colour at canvas position (x, y); stops must be in increasing order.
    Color At(float x, float y) const;
    /// True when the colour is the same all along each row (solid, or a gradient running up or down),
    /// so a row can be painted with one colour.
    bool SameAlongRows() const { return kind_ == Kind::Solid || (kind_ == Kind::Linear && ux_ == 0); }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, std::initializer_list<ColorStop> stops) : kind_(kind), stops_(stops) {}
    Color AtPosition(float t) const;

    Kind kind_ = Kind::Solid;
    float x0_ = 0, y0_ = 0;
    float ux_ = 0, uy_ = 0;  // linear: direction divided by its squared length; radial: 1/radius in ux_
    std::vector<ColorStop> stops_;
};

}  // namespace art
