#include "scene/BackgroundScene.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StampRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/art/GameArt.h"
#include "scene/components/StarLayer.h"

namespace {

// Far to near: each nearer layer drifts faster and draws on top of the farther ones. The
// orders lie well below the playfield's sprites, which start at 0.
constexpr float kFarSpeed = 6.0f;  // units per game second
constexpr int kFarOrder = -300;
struct StarValues {
    const char* name;
    gf::StampSheetPtr GameArt::*stars;
    float speed;
    int sortingOrder;
};
constexpr StarValues kStarLayers[] = {
    {"Stars Mid", &GameArt::starsMid, 24.0f, -200},
    {"Stars Near", &GameArt::starsNear, 70.0f, -100},
};

// A layer starts centred on the field and drifts left; as part of the backdrop it is repeated
// side by side over the whole screen, so it fills the field while it slides out to the left, and
// the margins of a wider or taller screen too.
gf::SceneObject& AddLayer(gf::Scene& scene, gf::SceneObject& root, const char* name, float speed) {
    gf::SceneObject& layer = scene.CreateObject(name, &root);
    layer.SetPosition({gf::Camera::kFieldWidth * 0.5f, gf::Camera::kFieldHeight * 0.5f, 0});
    layer.AddComponent<StarLayer>(speed, gf::Camera::kFieldWidth);
    return layer;
}

}  // namespace

void BuildBackground(gf::Scene& scene, SceneRefs&) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = scene.CreateObject("Background");
    // The far layer is drawn at a lower resolution than the field and still covers it.
    const GameArt::ImagePtr& far = art.backgroundFar;
    const auto sprite = std::make_shared<const gf::Sprite>(
        gf::Sprite{"Stars Far", far, {0.5f, 0.5f}, float(far->width) / gf::Camera::kFieldWidth});
    AddLayer(scene, root, "Stars Far", kFarSpeed).AddComponent<gf::SpriteRenderer>(sprite, kFarOrder).backdrop = true;
    // The stars are placed from the field's lower left, half a field from the layer's centre.
    const gf::Vec2 lowerLeft{-gf::Camera::kFieldWidth * 0.5f, -gf::Camera::kFieldHeight * 0.5f};
    for (const StarValues& v : kStarLayers)
        AddLayer(scene, root, v.name, v.speed).AddComponent<gf::StampRenderer>(art.*v.stars, lowerLeft, v.sortingOrder).backdrop = true;
}
