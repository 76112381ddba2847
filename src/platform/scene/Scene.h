#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace gf {

/// The one scene: owns every object, in creation order.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// Creates an empty object, optionally under a parent (at the parent's origin).
    /// While the scene is being built, creation steps wait until the builder has finished;
    /// afterwards they run when the object's components are added.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Requests removal of an object and its children at the end of this frame, or once
    /// `gameSeconds` of game time have passed.
    void Destroy(SceneObject& object, float gameSeconds = 0);

    /// First active object with the tag, or nullptr.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Every active object with the tag, in creation order.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    size_t CountWithTag(std::string_view tag) const;
    /// First active object with the name, or nullptr.
    SceneObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    /// Tears every object down and runs `builder`, then the creation steps of all its objects
    /// in creation order. The builder is kept for Reload.
    void Load(Builder builder);
    /// Requests a reload of the scene at the end of this frame.
    void RequestReload() { reloadRequested_ = true; }
    bool ReloadRequested() const { return reloadRequested_; }
    const Builder& CurrentBuilder() const { return builder_; }
    bool IsBuilding() const { return building_; }
    /// Removes every object at once (the engine's shutdown).
    void Clear() { TearDown(); }

    // Frame phases, driven by the engine.
    void RunFirstFrameAndFrameSteps();
    /// Performs due removals; a requested reload drops every pending one (the engine then
    /// loads the scene again).
    void EndFrame(double gameNow);

    // For the scene object and handle implementation.
    SceneObject* Resolve(uint32_t index, uint32_t generation) const;
    void RunCreation(SceneObject& object);

private:
    friend class SpawnTemplate;
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 1;
    };
    struct PendingRemoval {
        ObjectHandle handle;
        double due;
    };
    void Remove(SceneObject& object);
    void TearDown();

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<PendingRemoval> removals_;
    Builder builder_;
    uint64_t nextSerial_ = 1;
    bool building_ = false;
    bool reloadRequested_ = false;
};

}  // namespace gf
