#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/app/EngineParts.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/sequence/Scheduler.h"
#include "platform/time/Time.h"

namespace gf {

Scene::~Scene() { TearDown(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.push_back({});
    }
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), nextSerial_++));
    SceneObject& o = *owned;
    o.handle_ = ObjectHandle(this, index, slots_[index].generation);
    slots_[index].object = &o;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    objects_.push_back(std::move(owned));
    // Outside a build the object exists at once; its components are created as they are added.
    if (!building_) o.created_ = true;
    return o;
}

SceneObject* Scene::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.object : nullptr;
}

void Scene::RunCreation(SceneObject& o) {
    // While a builder runs, creation waits for it to finish (an object it switches on, too);
    // an object that is off waits until it is first switched on.
    if (building_ || !o.ActiveInHierarchy()) return;
    o.created_ = true;
    // OnCreate may add components; index, do not iterate.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.created_) continue;
        c.created_ = true;
        c.OnCreate();
    }
}

void Scene::Destroy(SceneObject& object, float gameSeconds) {
    const double due = EngineParts::Current().time->gameNow + double(std::max(0.0f, gameSeconds));
    if (gameSeconds <= 0) object.destroying_ = true;
    removals_.push_back({object.Handle(), due});
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->tag_ == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

size_t Scene::CountWithTag(std::string_view tag) const {
    return size_t(std::count_if(objects_.begin(), objects_.end(),
                                [&](const auto& o) { return o->tag_ == tag && o->ActiveInHierarchy(); }));
}

SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name_ == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

void Scene::Load(Builder builder) {
    // The builder may be our own (a reload); keep it alive while the old scene goes.
    Builder keep = std::move(builder);
    TearDown();
    builder_ = std::move(keep);
    building_ = true;
    builder_(*this);
    building_ = false;
    // Creation steps in creation order, after every reference has been wired by the builder.
    for (size_t i = 0; i < objects_.size(); ++i) RunCreation(*objects_[i]);
}

void Scene::RunFirstFrameAndFrameSteps() {
    // Objects made during this phase begin on the next frame.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        SceneObject& o = *objects_[i];
        if (!o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            // An earlier component's first-frame step may have switched the object off.
            if (c.created_ && c.enabled_ && !c.firstFrameDone_ && o.ActiveInHierarchy()) {
                c.firstFrameDone_ = true;
                c.OnFirstFrame();
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        SceneObject& o = *objects_[i];
        if (!o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (c.enabled_ && c.firstFrameDone_ && o.ActiveInHierarchy()) c.OnFrame();
        }
    }
}

void Scene::EndFrame(double gameNow) {
    if (reloadRequested_) {
        reloadRequested_ = false;
        removals_.clear();
        return;
    }
    std::vector<PendingRemoval> due;
    std::erase_if(removals_, [&](const PendingRemoval& r) {
        // The same slack as timed waits: a 1.55 s lifetime ends on the frame a 1.55 s wait would.
        if (gameNow + Time::kClockSlack < r.due) return false;
        due.push_back(r);
        return true;
    });
    bool removed = false;
    for (const PendingRemoval& r : due)
        if (SceneObject* o = r.handle.Get()) {
            Remove(*o);
            removed = true;
        }
    if (removed) std::erase_if(objects_, [](const auto& o) { return o->slotFreed_; });
}

void Scene::Remove(SceneObject& o) {
    // Marked first: what the components do on the way out must not start anything on it.
    o.slotFreed_ = true;
    while (!o.children_.empty()) Remove(*o.children_.back());
    EngineParts::Current().scheduler->StopOnObject(o);
    if (o.ActiveInHierarchy())
        for (auto& c : o.components_) c->OnActiveChanged(false);
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    // Handles go before components, so a destructor following a reference finds it missing.
    Slot& slot = slots_[o.handle_.index_];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots_.push_back(o.handle_.index_);
    o.components_.clear();
}

void Scene::TearDown() {
    if (EngineParts* e = EngineParts::TryCurrent()) e->scheduler->StopAll();
    removals_.clear();
    // Handles go before components, so a destructor following a reference finds it missing.
    for (Slot& s : slots_) {
        if (s.object) ++s.generation;
        s.object = nullptr;
    }
    for (auto& o : objects_) o->slotFreed_ = true;
    // Children first, so no component outlives the objects below it.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->components_.clear();
    freeSlots_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i) freeSlots_.push_back(uint32_t(slots_.size()) - 1 - i);
    objects_.clear();
}

SceneObject& SpawnTemplate::Spawn(Vec3 position, float rotationDegrees) const {
    Scene& scene = *EngineParts::Current().scene;
    const size_t first = scene.objects_.size();
    SceneObject& root = scene.CreateObject(name_);
    root.SetPosition(position);
    root.SetRotation(rotationDegrees);
    // Creation waits until the builder has set every designer value.
    root.created_ = false;
    const bool wasBuilding = scene.building_;
    scene.building_ = true;
    if (builder_) builder_(root);
    scene.building_ = wasBuilding;
    // Everything the builder made, in creation order: the copy's children, and also copies of
    // other templates or loose objects it made on the way. Inside a scene build, the build's
    // own creation pass covers them.
    if (!wasBuilding) {
        const size_t end = scene.objects_.size();
        for (size_t i = first; i < end; ++i) scene.RunCreation(*scene.objects_[i]);
    }
    return root;
}

}  // namespace gf
