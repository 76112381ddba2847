/*
 * Holds a component's enabled switch and hands its sequences to the engine's scheduler with the
 * component as their owner. A sequence gets there only if the component has an object that is
 * active and not removed; otherwise Start returns an empty handle.
 */
#include "platform/scene/Component.h"

#include "platform/app/EngineParts.h"
#include "platform/core/Check.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"

namespace gf {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ is already updated, so IsActiveAndEnabled gives the new state inside the hook.
    if (object_ && object_->ActiveInHierarchy()) OnActiveChanged(enabled);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

SequenceHandle Component::Start(Sequence sequence) {
    if (!GF_CHECK(object_, "SEQUENCE: started on a component not yet added to an object")) return {};
    // Its owner would be gone before the sequence resumed.
    if (!GF_CHECK(!object_->IsRemoved(), "SEQUENCE: started on a removed object (%s)", object_->Name().c_str())) return {};
    // A sequence cannot run on an object that is switched off; it is dropped unstarted.
    if (!object_->ActiveInHierarchy()) return {};
    return SequenceHandle(EngineParts::Current().scheduler->Start(*this, std::move(sequence)));
}

void Component::Start(SequenceHandle& handle) {
    if (!handle.made_) return;
    // Moved out first, because the assignment below replaces the handle the sequence was parked
    // in.
    Sequence made = std::move(handle.made_);
    handle = Start(std::move(made));
}

void Component::Stop(SequenceHandle& handle) {
    if (handle.id_ != 0) EngineParts::Current().scheduler->Stop(handle.id_);
}

void Component::StopAllSequences() { EngineParts::Current().scheduler->StopOwnedBy(*this); }

}  // namespace gf
