#pragma once

#include <vector>

#include "scene/art/Canvas.h"

/// Shapes that several pictures share: the pickups, the icons and the life counter draw the same heart,
/// shield, chevrons and gem.
namespace art {

/// A heart `width` wide centred on c.
std::vector<Point> HeartOutline(Point c, float width);
/// A heater shield `height` tall centred on c, point at the bottom.
std::vector<Point> ShieldOutline(Point c, float height);
/// Two chevrons pointing right, `size` wide, the stroke `size` / 5 thick.
void DrawChevrons(Canvas& canvas, Point c, float size, const Paint& paint);
/// An emerald-cut gem `height` tall with its facets lit from the upper left.
void DrawGem(Canvas& canvas, Point c, float height);

}  // namespace art
