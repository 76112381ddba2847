/*
 * Paints the enemy ship and its shot from fixed pixel coordinates. EnemyShip passes one canvas
 * through the part functions from back to front, so a later part covers what an earlier one
 * painted beneath it. The parts share the canvas's blend mode and feather: a part that changes
 * them sets them back to Over and 1 before it returns, and the next part counts on that. The hull
 * is laid out symmetrically about y = 45, with darker paints on the lower half.
 */
#include "scene/art/EnemyArt.h"

#include <vector>

#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

namespace {

// Mirrors a point list about the ship's centre line, so top and bottom halves match.
std::vector<Point> Mirrored(std::vector<Point> points) {
    // 90 is the canvas height, so the axis is y = 45: a fin tip at y = 8 lands on 82. The winding
    // of the outline is reversed by this.
    for (Point& pt : points) pt.y = 90 - pt.y;
    return points;
}

void DrawFins(Canvas& c) {
    const std::vector<Point> fin = {{104, 30}, {132, 9}, {146, 8}, {150, 14}, {140, 34}};
    c.FillPolygon(fin, Paint::Linear(0, 8, 0, 34, {{0, p::kEnemyRed}, {1, p::kEnemyRedDark}}));
    // Gradients are placed in canvas coordinates and do not follow the polygon, so the lower fin
    // needs its own span: 34 and 8 mirror to 56 and 82.
    c.FillPolygon(Mirrored(fin), Paint::Linear(0, 56, 0, 82, {{0, p::kEnemyRedDark}, {1, p::kEnemyDeep}}));
    c.DrawLine({134, 10}, {146, 9}, 2, p::kOrange);
    c.DrawLine({134, 80}, {146, 81}, 2, p::kOrange);
}

void DrawClaws(Canvas& c) {
    // Two blades reaching forward above and below the body give the ship its pincer outline.
    const std::vector<Point> claw = {{8, 27}, {44, 17}, {96, 19}, {108, 28}, {92, 35}, {50, 33}, {20, 31}};
    c.FillPolygon(claw, Paint::Linear(0, 17, 0, 35, {{0, p::kEnemyRedLight}, {0.5f, p::kEnemyRed}, {1, p::kEnemyRedDark}}));
    c.FillPolygon(Mirrored(claw), Paint::Linear(0, 55, 0, 73, {{0, p::kEnemyRed}, {1, p::kEnemyDeep}}));
    // Atop keeps the trim within pixels already painted, so the lines cannot widen the silhouette.
    c.SetBlend(Blend::Atop);
    c.DrawLine({14, 28}, {46, 20}, 1.5f, Color{1, 0.8f, 0.75f, 0.8f});
    c.DrawLine({20, 31}, {96, 34}, 3, p::kEnemyDeep.WithAlpha(0.7f));
    // The line above mirrored by hand: 31 becomes 59 and 34 becomes 56. Move both together.
    c.DrawLine({20, 59}, {96, 56}, 3, p::kEnemyDeep.WithAlpha(0.7f));
    c.DrawLine({20, 61}, {90, 58.5f}, 1.5f, p::kOrange.WithAlpha(0.8f));
    c.FillPolygon({{8, 27}, {30, 21}, {26, 29}}, p::kEnemyDeep.WithAlpha(0.6f));
    c.FillPolygon(Mirrored({{8, 27}, {30, 21}, {26, 29}}), p::kEnemyDeep.WithAlpha(0.6f));
    c.SetBlend(Blend::Over);
}

void DrawBody(Canvas& c) {
    const std::vector<Point> body = {{30, 45}, {48, 34}, {80, 29}, {122, 30}, {146, 37},
                                     {150, 45}, {146, 53}, {122, 60}, {80, 61}, {48, 56}};
    c.FillPolygon(body, Paint::Linear(0, 29, 0, 61,
                                      {{0, p::kEnemyRed}, {0.3f, p::kEnemyRedDark}, {1, p::kEnemyDeep}}));
    c.SetBlend(Blend::Atop);
    c.DrawLine({52, 36}, {122, 32}, 1.5f, Color{1, 0.85f, 0.8f, 0.7f});
    c.DrawLine({96, 30}, {98, 60}, 1.2f, p::kEnemyDeep.WithAlpha(0.7f));
    c.DrawLine({124, 31}, {126, 59}, 1.2f, p::kEnemyDeep.WithAlpha(0.7f));
    c.FillPolygon({{60, 52}, {140, 50}, {146, 53}, {122, 60}, {80, 61}, {52, 56}}, p::kEnemyDeep.WithAlpha(0.5f));
    c.SetBlend(Blend::Over);
    // Armour plate and vents.
    c.FillRoundedRect(104, 40, 30, 10, 3, p::kEnemyDeep);
    // The vents start at x = 108, 116 and 124; the last ends at 129, inside the plate, which ends
    // at 134.
    for (int i = 0; i < 3; ++i) c.FillRoundedRect(108 + float(i) * 8, 42, 5, 6, 1.5f, p::kOrange.WithAlpha(0.75f));
}

void DrawEye(Canvas& c) {
    c.FillPolygon({{40, 45}, {54, 38}, {84, 39}, {86, 51}, {54, 52}}, p::kEnemyDeep);
    c.FillPolygon({{45, 45}, {56, 40.5f}, {81, 41.5f}, {82, 48.5f}, {56, 49.5f}},
                  Paint::Linear(45, 0, 82, 0, {{0, p::kYellow}, {0.6f, p::kOrange}, {1, p::kEnemyRed}}));
    c.SetBlend(Blend::Add);
    c.Glow({56, 45}, 14, p::kOrange.WithAlpha(0.7f), 1.8f);
    c.Glow({54, 44}, 5, Color{1, 0.95f, 0.8f, 1}, 2);
    c.SetBlend(Blend::Over);
}

// The additive glow goes down first and the nozzles cover its left part. The body, painted later,
// hides most of the nozzles, so mainly the glow behind the tail stays in view.
void DrawEngines(Canvas& c) {
    c.SetBlend(Blend::Add);
    for (float y : {39.0f, 51.0f}) {
        c.SetFeather(5);
        c.FillEllipse({148, y}, 8, 5, 0, p::kOrange.WithAlpha(0.8f));
        c.SetFeather(3);
        c.FillEllipse({149, y}, 5, 2.5f, 0, p::kYellow);
    }
    c.SetFeather(1);
    c.SetBlend(Blend::Over);
    for (float y : {39.0f, 51.0f}) {
        c.FillRoundedRect(138, y - 5, 9, 10, 3, p::kEnemyDeep);
        c.FillRoundedRect(144, y - 3, 3, 6, 1.5f, p::kYellow);
    }
}

}  // namespace

gf::Image EnemyShip() {
    Canvas c(160, 90);
    DrawFins(c);
    DrawEngines(c);
    DrawClaws(c);
    DrawBody(c);
    DrawEye(c);
    return c.Take();
}

gf::Image EnemyBullet() {
    Canvas c(28, 10);
    c.SetBlend(Blend::Add);
    c.SetFeather(3);
    // The far end has zero alpha, so the trail dies out to the right, behind a shot that flies
    // left.
    c.DrawLine({6, 5}, {22, 5}, 4, Paint::Linear(6, 0, 22, 0, {{0, p::kOrange}, {1, p::kEnemyRed.WithAlpha(0)}}));
    c.SetFeather(1.5f);
    c.FillCircle({7, 5}, 3, p::kYellow);
    c.Glow({7, 5}, 4, Color{1, 0.95f, 0.8f, 1}, 1.5f);
    return c.Take();
}

}  // namespace art
