#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectHandle.h"

namespace gf {

class Scene;

/// An object of the scene: name, tag, collision layer, active flag, parent and children, a
/// transform (position, local scale, rotation about z in degrees) and components.
/// The scene owns every object; remove one with Scene::Destroy.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    /// A collision layer, 0 to 31; any other stops a debug build and is ignored in release.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active and every ancestor active.
    bool ActiveInHierarchy() const;
    /// Switching an object off stops its components' per-frame steps and ends their timed
    /// sequences, for its children as well.
    void SetActive(bool active);
    /// Removal has been requested (it happens at the end of the frame).
    bool IsBeingDestroyed() const { return destroying_; }
    /// Removal is under way or done: its components are going or gone.
    bool IsRemoved() const { return slotFreed_; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Re-parents, keeping the world position. A parent below this object would make a loop:
    /// that stops a debug build and is ignored in release.
    void SetParent(SceneObject* parent);

    // Transform. World values combine the parents' positions, rotations and scales.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    /// The product of the local scales up the hierarchy.
    Vec3 LossyScale() const;
    /// World rotation about z, degrees counter-clockwise.
    float Rotation() const;
    void SetRotation(float worldDegrees);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    /// Moves by a world-space offset.
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    /// Adds a component. On an object that already exists in the running scene the component's
    /// creation step runs at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Searches this object, then its children depth first, inactive ones included.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first, inactive ones included.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> out;
        CollectInChildren(out);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    ObjectHandle Handle() const { return handle_; }
    Scene& scene() const { return *scene_; }
    /// Creation order within the scene; stable, used for deterministic ordering.
    uint64_t Serial() const { return serial_; }

private:
    friend class Scene;
    friend class SpawnTemplate;
    SceneObject(Scene& scene, std::string name, uint64_t serial) : scene_(&scene), name_(std::move(name)), serial_(serial) {}
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (SceneObject* child : children_) child->CollectInChildren(out);
    }
    void PropagateActive(bool wasActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool created_ = false;  // creation steps have run (or are deferred until first active)
    bool slotFreed_ = false;  // removed; the scene drops it at the end of the frame
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    ObjectHandle handle_;
    uint64_t serial_;
};

/// Typed weak reference to a component through its object's handle. A component lives as long
/// as its object, so while the handle holds, the component does.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(T* component)
        : handle_(component ? component->object().Handle() : ObjectHandle{}), component_(component) {}
    T* Get() const { return handle_.IsValid() ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    ObjectHandle handle_;
    T* component_ = nullptr;
};

}  // namespace gf
