/*
 * Turns scene objects, widgets and handles into JSON values through one overload set, with no
 * state kept between calls. FieldWriter calls it with a field alone, or with a field and a
 * gf::view tag, and the compiler picks the form from those types. For a pointer type that has its
 * own overload here, that overload wins over the header's template for components, which would
 * give a bare true or false.
 */
#include "scene/FieldJson.h"

namespace {

// Keeps x and y and drops z: {2150, 540, 0} becomes [2150, 540].
nlohmann::json Vec(gf::Vec3 v) { return {v.x, v.y}; }

// Takes the deciding object apart from the image, since a bar can be judged by its own object or
// by its parent.
nlohmann::json Fill(const gf::UiImage& image, const gf::SceneObject& shownBy) {
    return {{"shown", shownBy.ActiveInHierarchy()}, {"fillAmount", image.fillAmount}};
}

}  // namespace

nlohmann::json FieldJson(const gf::SceneObject* object) {
    // nullptr converts to a JSON null, so an unset reference differs from a set one that is
    // inactive.
    if (!object) return nullptr;
    return {{"active", object->ActiveInHierarchy()}, {"position", Vec(object->Position())}};
}

nlohmann::json FieldJson(const gf::TextLabel* label) { return label ? nlohmann::json(label->text) : nlohmann::json(); }

nlohmann::json FieldJson(const gf::Button* button) {
    if (!button) return nullptr;
    return {{"active", button->object().ActiveInHierarchy()}, {"interactable", button->interactable}};
}

nlohmann::json FieldJson(const gf::Toggle* toggle) { return toggle ? nlohmann::json(toggle->IsOn()) : nlohmann::json(); }

nlohmann::json FieldJson(const gf::Slider* slider) {
    if (!slider) return nullptr;
    return {{"value", slider->Value()}, {"minValue", slider->minValue}, {"maxValue", slider->maxValue},
            {"interactable", slider->interactable}};
}

nlohmann::json FieldJson(const gf::SoundSource* sound) {
    if (!sound) return nullptr;
    return {{"name", sound->object().Name()},
            {"active", sound->object().ActiveInHierarchy()},
            {"playing", sound->IsPlaying()},
            {"playCount", sound->PlayCount()}};
}

nlohmann::json FieldJson(const gf::UiImage* fill) { return fill ? Fill(*fill, fill->object()) : nlohmann::json(); }

nlohmann::json FieldJson(const gf::LineRenderer* line) {
    if (!line) return nullptr;
    return {{"active", line->object().ActiveInHierarchy()}, {"start", Vec(line->start)}, {"end", Vec(line->end)}};
}

nlohmann::json FieldJson(const gf::GroupAlpha* hint) {
    if (!hint) return nullptr;
    // A hint at alpha 0 counts as not shown even while its object is active.
    return {{"shown", hint->object().ActiveInHierarchy() && hint->alpha > 0}, {"alpha", hint->alpha}};
}

nlohmann::json FieldJson(const gf::RayHit& hit) {
    const gf::SceneObject* object = hit.object.Get();
    return {{"hit", hit.hit},
            {"point", {hit.point.x, hit.point.y}},
            {"distance", hit.distance},
            {"object", object ? nlohmann::json(object->Name()) : nlohmann::json()}};
}

nlohmann::json FieldJson(const gf::SpritePtr& sprite) { return sprite ? nlohmann::json(sprite->name) : nlohmann::json(); }

nlohmann::json FieldJson(const gf::SpawnTemplate& spawn) { return spawn ? nlohmann::json(spawn.Name()) : nlohmann::json(); }

nlohmann::json FieldJson(const gf::SequenceHandle& sequence) { return sequence.IsRunning(); }

nlohmann::json FieldJson(const std::shared_ptr<gf::RewardedAd>& ad) {
    return ad ? nlohmann::json({{"loaded", ad->IsLoaded()}}) : nlohmann::json();
}

nlohmann::json FieldJson(const std::string& text) { return text; }

nlohmann::json FieldJson(const gf::Component* component, gf::view::Shown) {
    return component ? nlohmann::json(component->object().ActiveInHierarchy()) : nlohmann::json();
}

nlohmann::json FieldJson(const gf::SceneObject* object, gf::view::Shown) {
    return object ? nlohmann::json(object->ActiveInHierarchy()) : nlohmann::json();
}

nlohmann::json FieldJson(const gf::TextLabel* label, gf::view::ShownText) {
    // A hidden label gives null just as a missing one does, so old text on a switched-off label
    // does not show up.
    return label && label->object().ActiveInHierarchy() ? nlohmann::json(label->text) : nlohmann::json();
}

nlohmann::json FieldJson(const gf::Component* component, gf::view::Enabled) {
    return component ? nlohmann::json({{"enabled", component->Enabled()}}) : nlohmann::json();
}

nlohmann::json FieldJson(const gf::Component* component, gf::view::AsObject) {
    return component ? FieldJson(&component->object()) : nlohmann::json();
}

// Uses the parent's state, so a fill switched off under an active parent still reads as shown. The
// fill must have a parent, as Parent() is dereferenced directly.
nlohmann::json FieldJson(const gf::UiImage* fill, gf::view::FillShownByParent) {
    return fill ? Fill(*fill, *fill->object().Parent()) : nlohmann::json();
}

nlohmann::json FieldJson(const gf::UiImage* fill, gf::view::TintedFill) {
    if (!fill) return nullptr;
    nlohmann::json out = Fill(*fill, fill->object());
    const gf::Color tint = fill->color;
    out["color"] = {tint.r, tint.g, tint.b, tint.a};
    return out;
}

// Sprites are matched against look.full alone, so whatever differs from it reads as "empty". A
// missing image adds null to keep the later positions in step: full, missing, other gives ["full",
// null, "empty"].
nlohmann::json FieldJson(const std::vector<gf::UiImage*>& images, gf::view::FullOrEmpty<gf::SpritePtr> look) {
    nlohmann::json out = nlohmann::json::array();
    for (const gf::UiImage* image : images)
        out.push_back(!image ? nlohmann::json() : nlohmann::json(image->sprite == look.full ? "full" : "empty"));
    return out;
}
