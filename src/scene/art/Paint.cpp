/*
 * Turns a canvas position into a colour in two steps: the gradient's geometry reduces the position
 * to one number t, then the stops around t are mixed. The factories do the divisions once, so At()
 * only multiplies for each pixel.
 */
#include "scene/art/Paint.h"

#include <algorithm>
#include <cmath>

#include "scene/art/Geometry.h"

namespace art {

Paint Paint::Linear(float x0, float y0, float x1, float y1, std::initializer_list<ColorStop> stops) {
    Paint p(Kind::Linear, stops);
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    p.x0_ = x0;
    p.y0_ = y0;
    // Dividing by the squared length makes the dot product in At() run from 0 to 1: from y = 10 to
    // 34, uy_ is 24/576, so y = 22 gives 0.5.
    p.ux_ = dx / len2;
    p.uy_ = dy / len2;
    return p;
}

Paint Paint::Radial(float cx, float cy, float radius, std::initializer_list<ColorStop> stops) {
    Paint p(Kind::Radial, stops);
    p.x0_ = cx;
    p.y0_ = cy;
    p.ux_ = 1.0f / std::max(radius, 1e-6f);
    return p;
}

Color Paint::At(float x, float y) const {
    switch (kind_) {
        case Kind::Solid: return stops_.front().color;
        case Kind::Linear: return AtPosition((x - x0_) * ux_ + (y - y0_) * uy_);
        case Kind::Radial: return AtPosition(Length(x - x0_, y - y0_) * ux_);
    }
    return stops_.front().color;
}

Color Paint::AtPosition(float t) const {
    if (t <= stops_.front().at) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const ColorStop& a = stops_[i - 1];
        const ColorStop& b = stops_[i];
        if (t <= b.at) return Mix(a.color, b.color, b.at > a.at ? (t - a.at) / (b.at - a.at) : 1.0f);
    }
    return stops_.back().color;
}

}  // namespace art
