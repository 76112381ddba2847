/*
 * Keeps an object's active state and its transform consistent up and down the parent chain. World
 * values are not cached: each read combines the local values with those of the ancestors, and the
 * world setters run the same sums backwards into local ones. A change of the active flag goes down
 * the tree through PropagateActive, which tells the components and has the scene run creation
 * steps, as Attach does for a late component.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/app/EngineParts.h"
#include "platform/core/Check.h"
#include "platform/core/FloatMath.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"

namespace gf {

namespace {
Vec2 Rotate(Vec2 v, float degrees) { return degrees == 0 ? v : Turn(degrees)(v); }
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

SceneObject* ObjectHandle::Get() const { return scene_ ? scene_->Resolve(index_, generation_) : nullptr; }

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Only the ancestors' flags count here; this object's own flag is known to be !active after
    // the early return above.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    PropagateActive(parentActive && !active);  // before the change, the flag was !active
}

// `wasActive` is this object's active-in-hierarchy state before the change that is being
// propagated; the new state is read from the flags.
void SceneObject::PropagateActive(bool wasActive) {
    const bool now = ActiveInHierarchy();
    // Under an inactive parent both states are false, so flipping the flag reaches neither the
    // components nor the children.
    if (now == wasActive) return;
    if (!now) {
        EngineParts::Current().scheduler->StopOnObject(*this);
        for (auto& c : components_) c->OnActiveChanged(false);
    } else {
        // Creation comes first, so a component whose creation waited for this activation is not
        // told of it beforehand.
        scene_->RunCreation(*this);
        // A component that is itself disabled is passed false even though its object is now
        // active.
        for (auto& c : components_) c->OnActiveChanged(c->Enabled());
    }
    for (SceneObject* child : children_) {
        // A child was active exactly when this object was and its own flag is on.
        if (child->activeSelf_) child->PropagateActive(wasActive);
    }
}

void SceneObject::SetLayer(int layer) {
    if (GF_CHECK(layer >= 0 && layer < kLayerCount, "SCENE: layer %d is out of range", layer)) layer_ = layer;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_ || parent == this) return;
    // The whole chain is checked before any link changes, so a refused parent leaves the hierarchy
    // as it was.
    for (const SceneObject* above = parent; above; above = above->parent_)
        if (!GF_CHECK(above != this, "SCENE: %s cannot go under %s, which is below it", name_.c_str(), parent->name_.c_str()))
            return;
    // Read while the old parent is still linked; the setters below turn these into local values
    // under the new one. Local scale is left alone, so the world scale may change.
    const Vec3 world = Position();
    const float rotation = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    SetPosition(world);
    SetRotation(rotation);
}

Vec3 SceneObject::Position() const {
    if (!parent_) return localPosition_;
    const Vec3 pp = parent_->Position();
    const Vec3 ps = parent_->LossyScale();
    // Scale first, then rotation, then the parent's position: local (3, 0) under a parent at (10,
    // 0), scaled by 2 and turned 90 degrees, becomes (6, 0), then (0, 6), and ends at (10, 6).
    const Vec2 local = Rotate({localPosition_.x * ps.x, localPosition_.y * ps.y}, parent_->Rotation());
    return {pp.x + local.x, pp.y + local.y, pp.z + localPosition_.z * ps.z};
}

void SceneObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    const Vec3 pp = parent_->Position();
    const Vec3 ps = parent_->LossyScale();
    const Vec2 d = Rotate({world.x - pp.x, world.y - pp.y}, -parent_->Rotation());
    // A parent scaled to zero on an axis gives local 0 there instead of a division by zero.
    localPosition_ = {SafeDiv(d.x, ps.x), SafeDiv(d.y, ps.y), SafeDiv(world.z - pp.z, ps.z)};
}

Vec3 SceneObject::LossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

float SceneObject::Rotation() const {
    float r = localRotation_;
    for (const SceneObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
    return r;
}

void SceneObject::SetRotation(float worldDegrees) { localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    // Outside of building, a component added to a live object is created at once.
    if (created_ && !scene_->IsBuilding() && ActiveInHierarchy()) scene_->RunCreation(*this);
}

}  // namespace gf
