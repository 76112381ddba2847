#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

/// Where the interface's elements stand on the canvas, for the layout checks of the views.
inline bool Overlap(const gf::Rect& a, const gf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
inline bool Inside(const gf::Rect& inner, const gf::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
inline gf::Rect RectOf(const gf::SceneObject& o) { return o.GetComponent<gf::Widget>()->CanvasRect(); }

/// What a finger or an eye meets of an element: a slider's handle stands out past its track's ends.
inline gf::Rect ReachOf(const gf::SceneObject& o) {
    gf::Rect r = RectOf(o);
    if (const auto* s = o.GetComponent<gf::Slider>()) {
        r.x -= s->handleSize.x * 0.5f;
        r.w += s->handleSize.x;
    }
    return r;
}

/// Expects none of `parts` to overlap another, each named in a failure.
inline void ExpectApart(const std::vector<const gf::SceneObject*>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(ReachOf(*parts[i]), ReachOf(*parts[j]))) << parts[i]->Name() << " / " << parts[j]->Name();
}
