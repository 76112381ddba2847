#pragma once

// Engine-internal: owned by the frame loop; game code starts sequences on its components.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace gf {

class Component;
class SceneObject;

/// Runs the timed sequences of the scene. Owned by the engine; components reach it through
/// Component::Start and Component::Stop.
class Scheduler {
public:
    ~Scheduler();

    uint64_t Start(Component& owner, Sequence sequence);
    void Stop(uint64_t id);
    bool IsRunning(uint64_t id) const;
    /// Ends every sequence whose owner is `owner`.
    void StopOwnedBy(const Component& owner);
    /// Ends every sequence owned by a component of `object` (not its children).
    void StopOnObject(const SceneObject& object);
    void StopAll();
    /// The sequence phase of a frame: resumes every sequence whose wait is over.
    void ResumeDue(uint64_t frame, double gameNow, double realNow);
    size_t RunningCount() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Sequence::Handle handle;
        bool running = false;  // inside resume() right now
        bool dead = false;     // ended; frame freed once it is no longer running
    };
    void Run(size_t index);
    void Kill(Entry& e);
    void Compact();
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace gf
