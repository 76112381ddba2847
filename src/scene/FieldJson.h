#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/RewardedAd.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

// How the state dump shows a listed field (platform/scene/Fields.h): by its type, or by the view
// its list gives it. A reference shows what a player would see of it; a missing one is null.

nlohmann::json FieldJson(const gf::SceneObject* object);  ///< {active, position}
nlohmann::json FieldJson(const gf::TextLabel* label);     ///< its text
nlohmann::json FieldJson(const gf::Button* button);       ///< {active, interactable}
nlohmann::json FieldJson(const gf::Toggle* toggle);       ///< on or off
nlohmann::json FieldJson(const gf::Slider* slider);       ///< {value, minValue, maxValue, interactable}
nlohmann::json FieldJson(const gf::SoundSource* sound);   ///< {name, active, playing, playCount}
nlohmann::json FieldJson(const gf::UiImage* fill);        ///< {shown, fillAmount}, shown by its own object
nlohmann::json FieldJson(const gf::LineRenderer* line);   ///< {active, start, end}
/// A hint as the player sees it: whether it is on the screen and how far faded in.
nlohmann::json FieldJson(const gf::GroupAlpha* hint);
nlohmann::json FieldJson(const gf::RayHit& hit);              ///< {hit, point, distance, object's name}
nlohmann::json FieldJson(const gf::SpritePtr& sprite);        ///< its name
nlohmann::json FieldJson(const gf::SpawnTemplate& spawn);     ///< its name
nlohmann::json FieldJson(const gf::SequenceHandle& sequence); ///< whether it runs
nlohmann::json FieldJson(const std::shared_ptr<gf::RewardedAd>& ad);  ///< {loaded}
nlohmann::json FieldJson(const std::string& text);

nlohmann::json FieldJson(const gf::Component* component, gf::view::Shown);
nlohmann::json FieldJson(const gf::SceneObject* object, gf::view::Shown);
nlohmann::json FieldJson(const gf::TextLabel* label, gf::view::ShownText);
nlohmann::json FieldJson(const gf::Component* component, gf::view::Enabled);  ///< {enabled}
nlohmann::json FieldJson(const gf::Component* component, gf::view::AsObject);
nlohmann::json FieldJson(const gf::UiImage* fill, gf::view::FillShownByParent);
nlohmann::json FieldJson(const gf::UiImage* fill, gf::view::TintedFill);  ///< with its color
nlohmann::json FieldJson(const std::vector<gf::UiImage*>& images, gf::view::FullOrEmpty<gf::SpritePtr> look);

template <class T>
    requires std::is_arithmetic_v<T>
nlohmann::json FieldJson(T value) {
    return value;
}

/// Another of the game's components: whether the reference is set.
template <class T>
    requires std::derived_from<T, gf::Component>
nlohmann::json FieldJson(const T* component) {
    return component != nullptr;
}

/// A weak reference: whether its target is still there.
template <class T>
nlohmann::json FieldJson(const gf::ComponentRef<T>& ref) {
    return bool(ref);
}

template <class T>
nlohmann::json FieldJson(const std::vector<T>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& item : list) out.push_back(FieldJson(item));
    return out;
}

/// Writes each field a component lists under its own name.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::json& out) : out_(out) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        out_[name] = FieldJson(field);
    }
    template <class T, class View>
    void operator()(const char* name, const T& field, const View& view) {
        out_[name] = FieldJson(field, view);
    }

private:
    nlohmann::json& out_;
};

/// The fields a component lists, as one object.
template <class C>
nlohmann::json FieldsJson(const C& component) {
    nlohmann::json out = nlohmann::json::object();
    FieldWriter write(out);
    component.Fields(write);
    return out;
}
