/*
 * Turns each touch into a hit test, finds the control that handles the hit and drives buttons,
 * toggles, sliders and pointer events by the touch's phase. The object a finger pressed is
 * remembered by handle from Began to Ended or Canceled, so later phases act on that object and not
 * on whatever lies under the finger by then. The same pass records which fingers are over the
 * interface. Controls are also kept by name and looked up through their object's handle.
 */
#include "platform/ui/UiSystem.h"

#include "platform/app/EngineParts.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace gf {

Widget* UiSystem::HitTest(Vec2 canvas) const {
    // Drawn in creation order, so the last hit is the one on top.
    const auto& objects = EngineParts::Current().scene->Objects();
    // Within one object the components are tried in their stored order, so the first raycast
    // target containing the point wins.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject& o = **it;
        if (!o.ActiveInHierarchy()) continue;
        for (const auto& c : o.Components()) {
            auto* w = dynamic_cast<Widget*>(c.get());
            if (w && w->raycastTarget && w->Enabled() && w->CanvasRect().Contains(canvas)) return w;
        }
    }
    return nullptr;
}

namespace {
// The control that handles a press on `hit`: the nearest button, toggle, slider or pointer
// events component on its object or above it.
SceneObject* HandlerOf(Widget* hit) {
    for (SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->Parent())
        if (o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<Slider>() ||
            o->GetComponent<PointerEvents>())
            return o;
    return nullptr;
}
}  // namespace

void UiSystem::ProcessTouches(const std::vector<Touch>& touches) {
    // Rebuilt on each call, so a finger missing from this list counts as over nothing.
    over_.clear();
    const Camera& cam = *EngineParts::Current().camera;
    for (const Touch& t : touches) {
        const Vec3 canvas = cam.ScreenToWorldPoint({t.position.x, t.position.y, 0});
        Widget* hit = HitTest(canvas.xy());
        // A target with no control on it or above it still counts as over the interface, though
        // pressing it does nothing.
        over_[t.fingerId] = hit != nullptr;
        SceneObject* handler = HandlerOf(hit);
        switch (t.phase) {
            case TouchPhase::Began:
                if (!handler) break;
                pressed_[t.fingerId] = handler->Handle();
                if (auto* b = handler->GetComponent<Button>()) b->pressed = b->interactable;
                if (auto* s = handler->GetComponent<Slider>(); s && s->interactable) s->SetValue(s->ValueAt(canvas.x));
                if (auto* p = handler->GetComponent<PointerEvents>()) p->FireDown();
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // The drag stays with the slider pressed at Began even when the finger leaves its
                // track; ValueAt then holds the value at the nearer end.
                if (auto it = pressed_.find(t.fingerId); it != pressed_.end())
                    if (SceneObject* o = it->second.Get())
                        if (auto* s = o->GetComponent<Slider>(); s && s->interactable && s->IsActiveAndEnabled())
                            s->SetValue(s->ValueAt(canvas.x));
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                auto it = pressed_.find(t.fingerId);
                if (it == pressed_.end()) break;
                SceneObject* o = it->second.Get();
                // Erased before any listener runs and before the check for a vanished object, so
                // the finger's press ends in either case.
                pressed_.erase(it);
                if (!o) break;
                if (auto* b = o->GetComponent<Button>()) b->pressed = false;
                if (auto* p = o->GetComponent<PointerEvents>()) p->FireUp();
                // A click needs the finger lifted over the element it went down on.
                if (t.phase != TouchPhase::Ended || handler != o) break;
                if (auto* b = o->GetComponent<Button>()) b->Click();
                else if (auto* tg = o->GetComponent<Toggle>(); tg && tg->interactable && tg->IsActiveAndEnabled())
                    tg->SetIsOn(!tg->IsOn());
                break;
            }
        }
    }
}

bool UiSystem::IsOver(int fingerId) const {
    auto it = over_.find(fingerId);
    return it != over_.end() && it->second;
}

void UiSystem::Register(std::string name, Component& control) { controls_[std::move(name)] = {control.object().Handle(), &control}; }

Component* UiSystem::Find(const std::string& name) const {
    auto it = controls_.find(name);
    // The handle is asked first because the raw pointer beside it cannot tell that its object is
    // gone.
    if (it == controls_.end() || !it->second.object.IsValid()) return nullptr;
    return it->second.control;
}

std::vector<std::string> UiSystem::ControlNames() const {
    std::vector<std::string> names;
    for (const auto& [name, named] : controls_) names.push_back(name);
    return names;
}

void UiSystem::Clear() {
    controls_.clear();
    pressed_.clear();
    over_.clear();
}

}  // namespace gf
