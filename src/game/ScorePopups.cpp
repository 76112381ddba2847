#include "game/ScorePopups.h"

#include <algorithm>
#include <string>

#include "game/NumberText.h"
#include "platform/app/EngineCalls.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"

void ScorePopups::Show(gf::Vec3 where, int64_t amount, Kind kind) {
    if (amount <= 0) return;
    // Wholly in sight, from its start to the top of its rise, whatever the edge it was won at.
    const float x = std::clamp(where.x, edgeMargin, gf::Camera::kFieldWidth - edgeMargin);
    const float y = std::clamp(where.y, edgeMargin, gf::Camera::kFieldHeight - edgeMargin - rise);
    const gf::Vec3 at{x, y, 0};
    gf::SceneObject& o = popup.Spawn(at);
    // Under this object, so the popups hide with the run's interface.
    o.SetParent(&object());
    auto* label = o.GetComponentInChildren<gf::TextLabel>();
    label->SetText(NumberText::Gain(amount));
    label->color = kind == Kind::Points ? pointsColor : emeraldsColor;
    live_.push_back({o.Handle(), at, 0});
}

void ScorePopups::OnFrame() {
    const float dt = gf::Time::GameDelta();
    std::erase_if(live_, [&](Live& p) {
        gf::SceneObject* o = p.object.Get();
        if (!o) return true;
        p.age += dt;
        const float t = lifetime > 0 ? std::min(p.age / lifetime, 1.0f) : 1.0f;
        // Out fast, then settling: most of the rise in the first half of its life.
        const float up = rise * (1 - (1 - t) * (1 - t));
        o->SetPosition({p.from.x, p.from.y + up, 0});
        if (auto* label = o->GetComponentInChildren<gf::TextLabel>()) label->color.a = std::min(1.0f, 2 * (1 - t));
        if (t < 1) return false;
        gf::Destroy(*o);
        return true;
    });
}
