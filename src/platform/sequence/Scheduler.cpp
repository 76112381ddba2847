/*
 * Drives timed sequences as coroutines, each held in an entry that owns its handle from Start
 * until it ends or is killed. SuspendOn stores a wait's terms in the promise; ResumeDue tests them
 * and passes due entries to Run. Killing an entry whose coroutine is executing only marks it dead,
 * and Run frees the frame afterwards. Dead entries leave the list only when the depth count is
 * back at zero, so indices hold through nested runs.
 */
#include "platform/sequence/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/app/EngineParts.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace gf {

void Sequence::promise_type::unhandled_exception() {
    std::fputs("SEQUENCE: a timed sequence threw; sequences must not throw\n", stderr);
    std::terminate();
}

void detail::SuspendOn(Sequence::promise_type& p, Sequence::WaitKind kind, double seconds) {
    const Time& t = *EngineParts::Current().time;
    p.wait = kind;
    // A wait begun on frame 5 may resume from frame 6, even one of zero seconds. The counter is 0
    // both before and during the first frame, so FrameBegun tells them apart: a wait begun before
    // it may resume on frame 0 itself.
    p.resumeFrom = t.FrameBegun() ? t.frame + 1 : 0;
    if (kind == Sequence::WaitKind::GameTime) p.until = t.gameNow + seconds;
    else if (kind == Sequence::WaitKind::RealTime) p.until = t.realNow + seconds;
    else p.until = 0;
}

bool SequenceHandle::IsRunning() const { return id_ != 0 && EngineParts::Current().scheduler->IsRunning(id_); }

Scheduler::~Scheduler() { StopAll(); }

uint64_t Scheduler::Start(Component& owner, Sequence sequence) {
    // 0 is never a real id, as ids count up from 1.
    if (!sequence) return 0;
    const uint64_t id = nextId_++;
    entries_.push_back(Entry{id, &owner, sequence.Release()});
    Run(entries_.size() - 1);
    return id;
}

void Scheduler::Run(size_t index) {
    // Indices stay valid while sequences run: new entries are only appended, and compaction
    // waits until no sequence is running.
    ++depth_;
    entries_[index].running = true;
    Sequence::Handle h = entries_[index].handle;
    h.resume();
    // Looked up again because the resumed code may have started sequences and so reallocated the
    // list.
    Entry& e = entries_[index];
    e.running = false;
    // Dead at this point means the sequence was stopped during its own resume; Kill left the frame
    // to be destroyed here, once it is suspended.
    if (h.done() || e.dead) {
        h.destroy();
        e.handle = {};
        e.dead = true;
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void Scheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    if (!e.running) {
        e.handle.destroy();
        e.handle = {};
    }
}

Scheduler::Entry* Scheduler::Find(uint64_t id) {
    // Ids only grow, and entries are appended and erased without reordering, so the list stays
    // sorted for a binary search.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const Scheduler::Entry* Scheduler::Find(uint64_t id) const { return const_cast<Scheduler*>(this)->Find(id); }

void Scheduler::Stop(uint64_t id) {
    if (Entry* e = Find(id)) Kill(*e);
    if (depth_ == 0) Compact();
}

bool Scheduler::IsRunning(uint64_t id) const {
    const Entry* e = Find(id);
    return e && !e->dead;
}

void Scheduler::StopOwnedBy(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) Kill(e);
    if (depth_ == 0) Compact();
}

void Scheduler::StopOnObject(const SceneObject& object) {
    for (Entry& e : entries_)
        if (!e.dead && &e.owner->object() == &object) Kill(e);
    if (depth_ == 0) Compact();
}

void Scheduler::StopAll() {
    for (Entry& e : entries_) Kill(e);
    if (depth_ == 0) Compact();
}

void Scheduler::ResumeDue(uint64_t frame, double gameNow, double realNow) {
    ++depth_;
    // Sequences started while this phase runs have waited on this frame and are not due yet.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        // A sequence resumed earlier in this pass may have killed this one, leaving a null handle
        // with no promise to read.
        if (e.dead) continue;
        const Sequence::promise_type& p = e.handle.promise();
        if (frame < p.resumeFrom) continue;
        bool due = false;
        switch (p.wait) {
            case Sequence::WaitKind::NextFrame: due = true; break;
            case Sequence::WaitKind::GameTime: due = gameNow + Time::kClockSlack >= p.until; break;
            case Sequence::WaitKind::RealTime: due = realNow + Time::kClockSlack >= p.until; break;
            case Sequence::WaitKind::None: due = false; break;
        }
        if (due) Run(i);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

size_t Scheduler::RunningCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.running; });
}

}  // namespace gf
