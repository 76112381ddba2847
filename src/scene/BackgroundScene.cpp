#include "scene/BackgroundScene.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/StarLayer.h"
#include "scene/art/GameArt.h"

namespace {

// Far to near: each nearer layer drifts faster and draws on top of the farther ones. The
// orders lie well below the playfield's sprites, which start at 0.
struct LayerValues {
    const char* name;
    GameArt::ImagePtr GameArt::*image;
    float speed;  // units per game second
    int sortingOrder;
};
constexpr LayerValues kLayers[] = {
    {"Stars Far", &GameArt::backgroundFar, 6.0f, -300},
    {"Stars Mid", &GameArt::backgroundMid, 24.0f, -200},
    {"Stars Near", &GameArt::backgroundNear, 70.0f, -100},
};

}  // namespace

void BuildBackground(gf::Scene& scene, SceneRefs&) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = scene.CreateObject("Background");
    const float w = gf::Camera::kFieldWidth, h = gf::Camera::kFieldHeight;
    for (const LayerValues& v : kLayers) {
        // A layer drawn at a lower resolution than the field still covers it.
        const GameArt::ImagePtr& image = art.*v.image;
        const auto sprite = std::make_shared<const gf::Sprite>(gf::Sprite{v.name, image, {0.5f, 0.5f}, float(image->width) / w});
        gf::SceneObject& layer = scene.CreateObject(v.name, &root);
        layer.SetPosition({w * 0.5f, h * 0.5f, 0});
        // Repeated side by side over the whole screen, so it fills the field while it slides
        // out to the left, and the margins of a wider or taller screen too.
        layer.AddComponent<gf::SpriteRenderer>(sprite, v.sortingOrder).backdrop = true;
        layer.AddComponent<StarLayer>(v.speed, w);
    }
}
