#pragma once

#include <cstdint>

#include "platform/sequence/Sequence.h"

namespace gf {

class SceneObject;
struct Contact;

/// Base of every game and engine component. The scene calls the steps in the frame order:
/// creation (when the object is first active), first frame, every frame, contacts.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// When the object is created, or when it first becomes active if it starts switched off.
    virtual void OnCreate() {}
    /// Once, on the first frame the component is enabled on an active object, before OnFrame.
    virtual void OnFirstFrame() {}
    /// Every frame while enabled on an active object.
    virtual void OnFrame() {}
    /// Contact begin with a non-trigger collider. Called whether or not this component is enabled.
    virtual void OnContact(const Contact&) {}
    /// A trigger area began to overlap (either side may be the trigger).
    virtual void OnTriggerEntered(const Contact&) {}
    /// Called when the object becomes inactive in the hierarchy or when it is enabled/disabled;
    /// engine components use it to go quiet.
    virtual void OnActiveChanged(bool /*activeAndEnabled*/) {}

    SceneObject& object() const { return *object_; }
    bool Enabled() const { return enabled_; }
    /// Switching a component off stops its per-frame step, not its running sequences.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts a timed sequence on this component: it runs at once up to its first wait.
    SequenceHandle Start(Sequence sequence);
    /// Starts a sequence that was made earlier and parked in `handle`; the handle then refers
    /// to the running sequence. Does nothing when the handle holds no made sequence.
    void Start(SequenceHandle& handle);
    /// Ends the sequence behind `handle`. A sequence that was made but never started, or that
    /// has already ended, is left alone.
    static void Stop(SequenceHandle& handle);
    /// Ends every sequence started on this component.
    void StopAllSequences();

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace gf
