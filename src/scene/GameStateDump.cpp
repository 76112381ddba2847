/*
 * Builds one JSON object describing the running game, keyed by component name. It starts at
 * GameManager::Instance, follows the manager's references for some components and searches the
 * manager's scene for the others. Put stores a component's listed fields and returns the stored
 * entry, through which values from outside that list are added. An absent component leaves no key,
 * whereas an unset field of a present one still gets its key.
 */
#include "scene/GameStateDump.h"

#include "ads/RewardedAdsManager.h"
#include "game/FirstRunLesson.h"
#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "game/PlayerSettings.h"
#include "game/ScorePopups.h"
#include "game/Strings.h"
#include "hazards/Generator.h"
#include "menus/PauseView.h"
#include "menus/MilestoneNotice.h"
#include "menus/QuitNotice.h"
#include "menus/RecordsView.h"
#include "menus/RunResults.h"
#include "menus/SettingsView.h"
#include "menus/UpgradesView.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/FieldJson.h"
#include "scene/components/LeftHandedLayout.h"
#include "ship/AimBand.h"
#include "ship/Controls.h"
#include "ship/HitFeedback.h"
#include "ship/LaserBtnScript.h"
#include "ship/Player.h"

namespace {

template <class T>
const T* FindComponent(const gf::Scene& scene) {
    // The first match in the order of scene.Objects() wins, so this fits components the scene
    // holds once.
    for (const auto& o : scene.Objects())
        if (const auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

/// Puts a component's listed fields under its class's name; null when there is none.
template <class C>
nlohmann::json* Put(nlohmann::json& state, const char* name, const C* component) {
    // Callers rely on this null: their if skips the additions, which read through the same
    // component pointer.
    if (!component) return nullptr;
    // The assignment returns a reference to the entry inside state, so later additions land there
    // and not in a copy.
    return &(state[name] = FieldsJson(*component));
}

nlohmann::json Vec(gf::Vec3 v) { return {v.x, v.y}; }

/// The "+N" floating over the field, in the order they appeared.
nlohmann::json Popups(const ScorePopups& p) {
    nlohmann::json out = nlohmann::json::array();
    // Looks at direct children and skips those switched off or without a label: with "+50" off and
    // "+250" on, the result is ["+250"].
    for (const gf::SceneObject* o : p.object().Children())
        if (const auto* label = o->GetComponent<gf::TextLabel>(); label && o->ActiveInHierarchy()) out.push_back(label->text);
    return out;
}

}  // namespace

nlohmann::json DumpGameState() {
    nlohmann::json state = nlohmann::json::object();
    const GameManager* manager = GameManager::Instance;
    // The scene is reached through the manager, so without one the dump is an empty object, not
    // null.
    if (!manager) return state;
    const gf::Scene& scene = manager->object().scene();

    // Each component by its field list, with what is worked out rather than held beside it.
    Put(state, "GameManager", manager);
    if (nlohmann::json* ship = Put(state, "Player", manager->player))
        (*ship)["position"] = Vec(manager->player->object().Position());
    Put(state, "Controls", manager->playerControls);
    if (nlohmann::json* shop = Put(state, "UpgradesView", manager->upgradesView))
        (*shop)["active"] = manager->upgradesView->object().ActiveInHierarchy();
    if (nlohmann::json* pause = Put(state, "PauseView", manager->pauseView))
        (*pause)["active"] = manager->pauseView->object().ActiveInHierarchy();
    const auto* laser = FindComponent<LaserBtnScript>(scene);
    if (nlohmann::json* button = Put(state, "LaserBtnScript", laser)) (*button)["shown"] = laser->object().ActiveInHierarchy();
    // The latest ad manager, the one the reward buttons reach.
    Put(state, "RewardedAdsManager", manager->adsManager.Get());
    const auto* settings = FindComponent<PlayerSettings>(scene);
    if (nlohmann::json* values = Put(state, "PlayerSettings", settings)) {
        (*values)["writable"] = settings->Writable();
        (*values)["languageInUse"] = Strings::Code(Strings::Current());
    }
    Put(state, "FirstRunLesson", FindComponent<FirstRunLesson>(scene));
    Put(state, "SettingsView", FindComponent<SettingsView>(scene));
    Put(state, "LeftHandedLayout", FindComponent<LeftHandedLayout>(scene));
    Put(state, "RunResults", manager->runResults);
    if (nlohmann::json* records = Put(state, "PlayerRecords", manager->playerRecords))
        (*records)["writable"] = manager->playerRecords->Writable();
    Put(state, "RecordsView", FindComponent<RecordsView>(scene));
    Put(state, "MilestoneNotice", FindComponent<MilestoneNotice>(scene));
    if (nlohmann::json* feel = Put(state, "HitFeedback", FindComponent<HitFeedback>(scene))) {
        // The shift is held by the camera, so it is read there, yet it is written only when a
        // HitFeedback exists.
        const gf::Vec2 shift = gf::Camera::Main().WorldShift();
        (*feel)["worldShift"] = {shift.x, shift.y};
    }

    // Whole views worked out from the scene.
    if (manager->scorePopups) state["ScorePopups"] = Popups(*manager->scorePopups);
    // A bare true or false under the key, unlike the field objects above.
    if (const auto* quit = FindComponent<QuitNotice>(scene)) state["QuitNotice"] = quit->notice->ActiveInHierarchy();
    // The end points are written even when shown is false, so a reader must check shown first.
    if (const auto* aim = FindComponent<AimBand>(scene))
        state["AimBand"] = {{"shown", aim->band->IsActiveAndEnabled()}, {"start", Vec(aim->band->start)},
                            {"end", Vec(aim->band->end)}};
    return state;
}
