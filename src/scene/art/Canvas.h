#pragma once

#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "scene/art/Color.h"
#include "scene/art/Geometry.h"
#include "scene/art/Paint.h"

namespace art {

/// How a drawn colour combines with what the canvas already holds.
enum class Blend {
    Over,   ///< ordinary painting
    Add,    ///< light adds up: glows, flames, beams
    Atop,   ///< paints only where the canvas is covered and keeps its alpha: detail inside a silhouette
    Erase,  ///< takes coverage away: cut-outs
};

/// A tiny anti-aliased rasteriser over a gf::Image. Coordinates are pixels with y down; pixel (x, y)
/// covers [x, x + 1) x [y, y + 1). Every shape is drawn from its signed distance, so outlines are smooth
/// and a shape covers exactly its area, whatever its size.
class Canvas {
public:
    /// A fully transparent canvas.
    Canvas(int width, int height);
    /// Draws over an existing picture.
    explicit Canvas(gf::Image image) : image_(std::move(image)) {}

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }

    /// Blend mode of the draws that follow (Over until changed).
    void SetBlend(Blend blend) { blend_ = blend; }
    /// Width in pixels of the soft band across every outline: 1 is plain anti-aliasing, more blurs.
    void SetFeather(float pixels) { feather_ = pixels < 0.01f ? 0.01f : pixels; }

    void Fill(const Paint& paint);
    void FillCircle(Point c, float radius, const Paint& paint);
    void StrokeCircle(Point c, float radius, float width, const Paint& paint);
    /// Arc of a circle from angle a0 to a1 > a0 (radians; with y down, growing angles turn clockwise),
    /// with round caps.
    void StrokeArc(Point c, float radius, float a0, float a1, float width, const Paint& paint);
    /// Ellipse with radii rx and ry, turned by `angle` radians.
    void FillEllipse(Point c, float rx, float ry, float angle, const Paint& paint);
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint);
    /// Any simple polygon, convex or not, in either winding.
    void FillPolygon(const std::vector<Point>& points, const Paint& paint);
    /// A stroke through the points with round joins and caps.
    void StrokePolyline(const std::vector<Point>& points, float width, bool closed, const Paint& paint);
    void DrawLine(Point a, Point b, float width, const Paint& paint);
    /// Soft light: `color` at the centre fading to nothing at `radius`; a higher `falloff` gives a
    /// tighter core.
    void Glow(Point c, float radius, Color color, float falloff = 2.0f);

    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);

    const gf::Image& Image() const { return image_; }
    /// Hands the pixels over; the canvas is empty afterwards.
    gf::Image Take() { return std::move(image_); }

private:
    /// What Shade does with pixels whose centre lies in its inner span: fills them whole (deep inside
    /// a filled shape) or skips them (the hole inside a stroke). Either saves the distance test.
    enum class Inner { Fill, Skip };
    /// `inner(cy)` gives the span of pixel centres [minX, maxX] on the row whose centre is at cy that
    /// lies deep inside the shape (empty when minX >= maxX).
    template <class Distance, class InnerSpan>
    void Shade(Box bounds, const Paint& paint, Distance distance, InnerSpan inner, Inner mode = Inner::Skip);
    void Put(uint32_t& pixel, Color color, float coverage) const;
    /// What Put leaves on a bare pixel for a colour at full coverage.
    static uint32_t PackedOnBare(Color c);

    gf::Image image_;
    Blend blend_ = Blend::Over;
    float feather_ = 1.0f;
};

}  // namespace art
