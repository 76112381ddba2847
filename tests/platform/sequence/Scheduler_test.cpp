/*
 * Runs coroutine sequences inside a small engine, one frame at a time, and checks when they resume
 * and what ends them. A test loads a scene of Probe components, starts sequences on them, steps
 * some frames and then reads a log or a shared Track that the sequences wrote. Starting runs a
 * sequence up to its first wait at once; later parts run in a phase that follows the frame steps.
 * Frame numbers carry the proof, so most tests first step past frame 0, and sequences started then
 * resume from frame 1 on.
 */
#include "platform/sequence/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Probe.h"
#include "platform/app/EngineCalls.h"
#include "platform/time/Time.h"
#include "support/DebugDeath.h"
#include "support/EngineFixture.h"

using gf::NextFrame;
using gf::Sequence;
using gf::SequenceHandle;
using gf::Time;
using gf::WaitGameSeconds;
using gf::WaitRealSeconds;

namespace {

using Log = std::vector<std::string>;

/// What a test sees of a sequence: how often it resumed and whether its frame is gone. Shared
/// with the frame, which may outlive the test body until the engine is torn down.
struct Track {
    int resumes = 0;
    bool gone = false;
};
using TrackPtr = std::shared_ptr<Track>;
TrackPtr NewTrack() { return std::make_shared<Track>(); }

/// Marks the track when the sequence's frame is destroyed, so a test can see that an ended
/// sequence's locals are really gone.
struct FrameGuard {
    // The guard owns a share of the track, so its destructor has somewhere to write even if the
    // test's own pointer has gone.
    TrackPtr track;
    ~FrameGuard() { track->gone = true; }
};

// The name is taken by value because a coroutine copies its parameters into its frame; a reference
// to a temporary string would be dangling after the first wait. The log has to outlive the
// sequence.
Sequence Steps(Log* log, std::string name) {
    log->push_back(name + " a");
    co_await NextFrame{};
    log->push_back(name + " b");
    co_await NextFrame{};
    log->push_back(name + " c");
}

// Has no end of its own: it goes only when its frame is destroyed. The part before the first wait
// is not counted, so resumes equals the number of frames it was resumed on. The guard exists once
// the body has begun, so gone stays false for a sequence that was refused at the start.
Sequence Forever(TrackPtr track) {
    FrameGuard guard{track};
    for (;;) {
        co_await NextFrame{};
        ++track->resumes;
    }
}

/// Starts a sequence as its object goes quiet, which on removal is too late.
class StartsOnTheWayOut : public gf::Component {
public:
    explicit StartsOnTheWayOut(TrackPtr t) : track(std::move(t)) {}
    void OnActiveChanged(bool activeAndEnabled) override {
        if (!activeAndEnabled) (void)Start(Forever(track));
    }
    TrackPtr track;
};

/// Starts a sequence in its constructor, before it belongs to an object.
class StartsTooEarly : public gf::Component {
public:
    explicit StartsTooEarly(TrackPtr t) : handle(Start(Forever(std::move(t)))) {}
    SequenceHandle handle;
};

class SchedulerTest : public EngineFixture {
protected:
    /// One object with a probe, built as the scene (again at each reload).
    Probe& Single() {
        // The builder stores a new pointer whenever it runs, so after a reload the reference
        // returned earlier still means the old scene's probe.
        Load([this](gf::Scene& s) { single_ = &s.CreateObject("Object").AddComponent<Probe>(); });
        return *single_;
    }
    /// Runs the first frame, so a sequence the test starts next resumes from frame 1 on.
    void PastFirstFrame() { Step(1); }
    // Counts over the whole engine, so zero shows that no component has anything left running.
    size_t Running() { return engine.scheduler().RunningCount(); }

private:
    Probe* single_ = nullptr;
};

TEST_F(SchedulerTest, StartRunsToTheFirstWaitAndNextFrameResumesAfterTheFrameSteps) {
    Log log;
    Probe& p = Single();
    p.onFrame = [&] {
        log.push_back("frame " + std::to_string(Time::Frame()));
        // Starts from within frame 0's own step. The first part runs inside Start, which puts "seq
        // a" before "started". The sequence phase of frame 0 is still to come, yet the wait is
        // over only in frame 1, after that frame's step.
        if (Time::Frame() == 0) {
            (void)p.Start(Steps(&log, "seq"));
            log.push_back("started");
        }
    };
    Step(3);
    EXPECT_EQ(log, (Log{"frame 0", "seq a", "started", "frame 1", "seq b", "frame 2", "seq c"}));
}

enum class Clock { Game, Real };

struct WaitCase {
    const char* name;
    float scale;
    Clock clock;
    float seconds;
    int frames;  // frames after the starting one until it resumes; -1: never
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

// Reports the frame on which the wait ended. The optional keeps "not yet resumed" apart from any
// frame number.
Sequence WaitOnce(Clock clock, float seconds, std::optional<uint64_t>* resumedOn) {
    if (clock == Clock::Game) co_await WaitGameSeconds{seconds};
    else co_await WaitRealSeconds{seconds};
    *resumedOn = Time::Frame();
}

class SchedulerWaitTest : public SchedulerTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(SchedulerWaitTest, ResumesOnTheFirstFrameItsClockHasReachedTheWait) {
    const WaitCase& c = GetParam();
    std::optional<uint64_t> resumedOn;
    Probe& p = Single();
    // Set before the first frame, so every frame runs at this scale.
    Time::SetScale(c.scale);
    p.onFrame = [&] {
        if (Time::Frame() == 0) (void)p.Start(WaitOnce(c.clock, c.seconds, &resumedOn));
    };
    // A wait that must not end is given 600 frames, ten seconds at the sixtieth of a second per
    // frame that the cases below imply.
    if (c.frames < 0) {
        Step(600);
        // The message is built only on failure, when there is a value, so the empty optional is
        // not read.
        EXPECT_FALSE(resumedOn.has_value()) << "resumed on frame " << *resumedOn;
        return;
    }
    // Checks both sides of the boundary: for 6 frames, this runs frames 0 to 5 without a resume,
    // and the single step after it is frame 6.
    Step(c.frames);  // frames 0 .. frames-1
    EXPECT_FALSE(resumedOn.has_value()) << "resumed a frame early, on " << *resumedOn;
    Step(1);
    ASSERT_TRUE(resumedOn.has_value());
    EXPECT_EQ(*resumedOn, uint64_t(c.frames));
}

// At 60 frames a second, 0.1 seconds are 6 frames; half speed doubles that to 12, and triple speed
// cuts it to 2. Real waits ignore the scale. A wait of zero still gives up the current frame, even
// when game time stands still. The float 0.1f is slightly more than 0.1, and rounding of that kind
// must not cost an extra frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, SchedulerWaitTest,
    testing::Values(WaitCase{"GameAtScale1", 1, Clock::Game, 0.1f, 6},
                    WaitCase{"GameInSlowMotion", 0.5f, Clock::Game, 0.1f, 12},
                    WaitCase{"GameDuringBoost", 3, Clock::Game, 0.1f, 2},
                    WaitCase{"GameStandsStillAtScale0", 0, Clock::Game, 0.1f, -1},
                    WaitCase{"ZeroGameSecondsAtScale0IsTheNextFrame", 0, Clock::Game, 0, 1},
                    WaitCase{"ZeroGameSecondsIsTheNextFrame", 1, Clock::Game, 0, 1},
                    WaitCase{"BulletLifetime", 1, Clock::Game, 1.55f, 93},
                    WaitCase{"RealAtScale0", 0, Clock::Real, 0.1f, 6},
                    WaitCase{"RealIgnoresBoost", 3, Clock::Real, 0.1f, 6},
                    WaitCase{"RealIgnoresSlowMotion", 0.375f, Clock::Real, 1, 60},
                    WaitCase{"RealHalfSecond", 1, Clock::Real, 0.5f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, AGameWaitResumesOnceTimeRunsAgain) {
    std::optional<uint64_t> resumedOn;
    Probe& p = Single();
    Time::SetScale(0);
    p.onFrame = [&] {
        if (Time::Frame() == 0) (void)p.Start(WaitOnce(Clock::Game, 0.1f, &resumedOn));
    };
    Step(100);
    EXPECT_FALSE(resumedOn.has_value());
    Time::SetScale(1);  // from frame 100 on
    // Frames 100 to 104 bring five sixtieths of game time; the sixth, on frame 105, completes the
    // 0.1 seconds. The hundred frames at scale 0 added nothing.
    Step(5);
    EXPECT_FALSE(resumedOn.has_value());
    Step(1);
    EXPECT_EQ(resumedOn, 105u);
}

TEST_F(SchedulerTest, EverySequenceOfAFrameSeesTheSameClock) {
    std::vector<double> seen;
    Probe& p = Single();
    // The lambda captures nothing and is handed its data as a parameter. Captures live in the
    // lambda object and not in the coroutine's frame, so they could be gone by the time the
    // sequence resumes.
    auto sample = [](std::vector<double>* out) -> Sequence {
        co_await NextFrame{};
        out->push_back(Time::GameNow());
        out->push_back(Time::RealNow());
    };
    for (int i = 0; i < 3; ++i) (void)p.Start(sample(&seen));
    Step(2);
    ASSERT_EQ(seen.size(), 6u);
    // Even places hold game time and odd ones real time, so i % 2 picks the first sequence's
    // reading of the same clock. The match has to be exact.
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i % 2]);
}

TEST_F(SchedulerTest, SequencesResumeInTheOrderTheyWereStarted) {
    Log log;
    Probe* first = nullptr;
    Probe* second = nullptr;
    Load([&](gf::Scene& s) {
        first = &s.CreateObject("First").AddComponent<Probe>();
        second = &s.CreateObject("Second").AddComponent<Probe>();
    });
    PastFirstFrame();
    // The later object starts first: start order, not object order, decides.
    (void)second->Start(Steps(&log, "2"));
    (void)first->Start(Steps(&log, "1"));
    (void)second->Start(Steps(&log, "3"));
    Step(2);
    // The three "a" entries come from the Start calls themselves; the two frames after that go
    // through the sequences in the same order.
    EXPECT_EQ(log, (Log{"2 a", "1 a", "3 a", "2 b", "1 b", "3 b", "2 c", "1 c", "3 c"}));
}

TEST_F(SchedulerTest, ASequenceStartedDuringTheSequencePhaseWaitsForTheNextFrame) {
    Log log;
    Probe& p = Single();
    // Calls Start while the scheduler is in the middle of resuming sequences. The child's first
    // part runs at once, nested inside its starter, and its two waits then take a frame each.
    auto starter = [](Probe* owner, Log* out) -> Sequence {
        co_await NextFrame{};
        out->push_back("starter resumed on " + std::to_string(Time::Frame()));
        (void)owner->Start(Steps(out, "child"));
    };
    PastFirstFrame();
    (void)p.Start(starter(&p, &log));
    Step(4);
    EXPECT_EQ(log, (Log{"starter resumed on 1", "child a", "child b", "child c"}));
    log.clear();
    // One more frame with nothing logged shows that starter and child have both come to an end.
    Step(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, AWaitBegunAsTheSceneLoadsEndsOnItsFirstFrameAsAfterAReload) {
    // Each load: the frame of the scene's first frame step, and the frame a NextFrame begun in
    // a creation step resumed on.
    std::vector<std::pair<uint64_t, uint64_t>> loads;
    auto resume = [](std::vector<std::pair<uint64_t, uint64_t>>* out) -> Sequence {
        co_await NextFrame{};
        out->back().second = Time::Frame();
    };
    Load([&](gf::Scene& s) {
        Probe& p = s.CreateObject("Starter").AddComponent<Probe>();
        // The callback may run after the builder has returned, so it keeps its own copy of a
        // pointer to the probe. The list belongs to the test and can be captured by reference.
        p.onCreate = [&, p = &p] {
            loads.push_back({0, 0});
            (void)p->Start(resume(&loads));
        };
        p.onFirstFrame = [&] { loads.back().first = Time::Frame(); };
    });
    Step(3);
    // The request waits for the end of a frame. Frames 0 to 2 have run, frame 3 still belongs to
    // the old scene, and the new scene starts on frame 4.
    gf::ReloadScene();
    Step(3);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], (std::pair<uint64_t, uint64_t>{0, 0}));
    EXPECT_EQ(loads[1], (std::pair<uint64_t, uint64_t>{4, 4})) << "reloaded at the end of frame 3";
}

TEST_F(SchedulerTest, AStoppedHandleNeverResumesAndItsFrameIsFreed) {
    const TrackPtr t = NewTrack();
    Probe& p = Single();
    PastFirstFrame();
    SequenceHandle h = p.Start(Forever(t));
    Step(3);
    EXPECT_EQ(t->resumes, 3);
    EXPECT_TRUE(h.IsRunning());
    // Stopping frees the sequence's frame at once: the checks below hold without another step.
    Probe::Stop(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t->gone);
    Step(5);
    EXPECT_EQ(t->resumes, 3);
    Probe::Stop(h);  // stopping again changes nothing
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SchedulerTest, StoppingAnEndedOrEmptyHandleLeavesOtherSequencesAlone) {
    Log log;
    const TrackPtr t = NewTrack();
    Probe& p = Single();
    PastFirstFrame();
    // Has two waits, so it is over by the second of the three frames stepped below. Its handle is
    // then out of date and must not be taken for the sequence that is still running.
    SequenceHandle ended = p.Start(Steps(&log, "short"));
    SequenceHandle other = p.Start(Forever(t));
    Step(3);
    EXPECT_FALSE(ended.IsRunning());
    Probe::Stop(ended);
    SequenceHandle empty;
    Probe::Stop(empty);
    EXPECT_TRUE(other.IsRunning());
    Step(1);
    EXPECT_EQ(t->resumes, 4);
}

TEST_F(SchedulerTest, AMadeSequenceRunsOnlyWhenStartedAndStoppingItBeforeDoesNothing) {
    Log log;
    Probe& p = Single();
    // Making a handle from a sequence holds it before its first line. Nothing is logged until
    // Start is given this handle.
    SequenceHandle h(Steps(&log, "made"));
    Step(2);
    EXPECT_TRUE(log.empty()) << "a made sequence must not run by itself";
    EXPECT_FALSE(h.IsRunning());

    Probe::Stop(h);  // never started: nothing to stop, and it stays startable
    EXPECT_TRUE(log.empty());

    // Start takes the handle itself, which from here on stands for the running sequence, so
    // IsRunning and Stop work through it.
    p.Start(h);
    EXPECT_EQ(log, (Log{"made a"}));
    EXPECT_TRUE(h.IsRunning());
    Step(1);
    EXPECT_EQ(log, (Log{"made a", "made b"}));
    Probe::Stop(h);  // the handle now stops the running sequence
    Step(2);
    EXPECT_EQ(log, (Log{"made a", "made b"}));
    EXPECT_FALSE(h.IsRunning());

    p.Start(h);  // the made sequence was used up: starting again does nothing
    Step(1);
    EXPECT_EQ(log, (Log{"made a", "made b"}));
}

TEST_F(SchedulerTest, StopAllSequencesEndsOnlyThatComponentsSequences) {
    const TrackPtr mine = NewTrack(), theirs = NewTrack();
    Probe* a = nullptr;
    Probe* b = nullptr;
    Load([&](gf::Scene& s) {
        // Both probes sit on one object, which shows that a sequence belongs to the component that
        // started it and not merely to the object.
        gf::SceneObject& o = s.CreateObject("Both");
        a = &o.AddComponent<Probe>();
        b = &o.AddComponent<Probe>();
    });
    PastFirstFrame();
    (void)a->Start(Forever(mine));
    (void)b->Start(Forever(theirs));
    Step(1);
    a->StopAllSequences();
    Step(2);
    EXPECT_EQ(mine->resumes, 1);
    EXPECT_TRUE(mine->gone);
    EXPECT_EQ(theirs->resumes, 3);
    EXPECT_FALSE(theirs->gone);
}

TEST_F(SchedulerTest, SwitchingAnObjectOffEndsItsSequencesAndItsChildrensForGood) {
    const TrackPtr parentT = NewTrack(), childT = NewTrack(), siblingT = NewTrack();
    gf::SceneObject* parent = nullptr;
    Probe *pp = nullptr, *cp = nullptr, *sp = nullptr;
    Load([&](gf::Scene& s) {
        parent = &s.CreateObject("Parent");
        pp = &parent->AddComponent<Probe>();
        cp = &s.CreateObject("Child", parent).AddComponent<Probe>();
        sp = &s.CreateObject("Sibling").AddComponent<Probe>();
    });
    PastFirstFrame();
    SequenceHandle ph = pp->Start(Forever(parentT));
    SequenceHandle ch = cp->Start(Forever(childT));
    (void)sp->Start(Forever(siblingT));
    Step(2);
    // Takes effect at once and reaches down to the child: both frames are gone before the next
    // step.
    parent->SetActive(false);
    EXPECT_TRUE(parentT->gone);
    EXPECT_TRUE(childT->gone);
    EXPECT_FALSE(ph.IsRunning());
    EXPECT_FALSE(ch.IsRunning());
    Step(2);
    parent->SetActive(true);  // switching back on does not bring them back
    Step(2);
    EXPECT_EQ(parentT->resumes, 2);
    EXPECT_EQ(childT->resumes, 2);
    // The sibling ran through all three pairs of frames, 2 + 2 + 2, while the other two stopped
    // counting after the first pair.
    EXPECT_EQ(siblingT->resumes, 6);
    EXPECT_FALSE(siblingT->gone);
}

TEST_F(SchedulerTest, SwitchingOffAChildAloneLeavesTheParentsSequences) {
    const TrackPtr parentT = NewTrack(), childT = NewTrack();
    gf::SceneObject* child = nullptr;
    Probe *pp = nullptr, *cp = nullptr;
    Load([&](gf::Scene& s) {
        gf::SceneObject& parent = s.CreateObject("Parent");
        pp = &parent.AddComponent<Probe>();
        child = &s.CreateObject("Child", &parent);
        cp = &child->AddComponent<Probe>();
    });
    PastFirstFrame();
    (void)pp->Start(Forever(parentT));
    (void)cp->Start(Forever(childT));
    // Comes before any frame has passed, so the child's count stays at 0. Its guard was made when
    // Start ran the first part, so its end still shows in gone.
    child->SetActive(false);
    Step(2);
    EXPECT_EQ(parentT->resumes, 2);
    EXPECT_EQ(childT->resumes, 0);
    EXPECT_TRUE(childT->gone);
}

TEST_F(SchedulerTest, DisablingTheComponentKeepsItsSequencesRunning) {
    const TrackPtr t = NewTrack();
    Probe& p = Single();
    PastFirstFrame();
    (void)p.Start(Forever(t));
    // Disabling the component, unlike switching off its object, does not touch its sequences: the
    // count goes on for three more frames.
    p.SetEnabled(false);
    Step(3);
    EXPECT_EQ(t->resumes, 3);
    EXPECT_FALSE(t->gone);
}

TEST_F(SchedulerTest, ASequenceThatSwitchesItsOwnObjectOffRunsToItsNextWaitAndEnds) {
    Log log;
    const TrackPtr t = NewTrack();
    Probe& p = Single();
    auto selfOff = [](Probe* owner, Log* out, TrackPtr track) -> Sequence {
        FrameGuard guard{track};
        co_await NextFrame{};
        out->push_back("before");
        // The sequence is running at this point, so its frame cannot be destroyed under it. The
        // end is put off until it next waits.
        owner->object().SetActive(false);
        out->push_back("after");  // the rest of this step still runs, as in any routine
        co_await WaitGameSeconds{0.1f};
        out->push_back("resumed on a dead object");
    };
    SequenceHandle h = p.Start(selfOff(&p, &log, t));
    // Twenty frames are well past the six that the last wait would take, so a sequence left alive
    // would have logged its third line.
    Step(20);
    EXPECT_EQ(log, (Log{"before", "after"}));
    EXPECT_TRUE(t->gone);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SchedulerTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
    Log log;
    Probe& p = Single();
    // Takes a pointer to the handle, because the handle's value is not known until Start has
    // returned. Start goes only as far as the first wait, so the assignment is done before the
    // sequence reads it.
    auto selfStop = [](SequenceHandle* self, Log* out) -> Sequence {
        co_await NextFrame{};
        gf::Component::Stop(*self);
        out->push_back("after stop");
        co_await NextFrame{};
        out->push_back("resumed");
    };
    SequenceHandle h;
    h = p.Start(selfStop(&h, &log));
    Step(5);
    EXPECT_EQ(log, (Log{"after stop"}));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SchedulerTest, StartingOnASwitchedOffObjectDoesNothing) {
    Log log;
    Probe& p = Single();
    // Tries both ways of starting while the object is off: a sequence passed directly and one made
    // beforehand. Neither is remembered, so switching the object back on does not set them going.
    p.object().SetActive(false);
    SequenceHandle h = p.Start(Steps(&log, "off"));
    SequenceHandle made(Steps(&log, "made"));
    p.Start(made);
    p.object().SetActive(true);
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(made.IsRunning());
}

TEST_F(SchedulerTest, RemovalEndsTheSequencesOfTheObjectAndItsChildrenAfterThatFrame) {
    // Each resume checks that its object is still there: a resume on a removed object fails.
    auto watch = [](gf::ObjectHandle self, TrackPtr track) -> Sequence {
        FrameGuard guard{track};
        for (;;) {
            co_await NextFrame{};
            EXPECT_TRUE(self.IsValid()) << "resumed on a removed object";
            ++track->resumes;
        }
    };
    const TrackPtr parentT = NewTrack(), childT = NewTrack();
    gf::SceneObject* parent = nullptr;
    Probe *pp = nullptr, *cp = nullptr;
    Load([&](gf::Scene& s) {
        parent = &s.CreateObject("Parent");
        pp = &parent->AddComponent<Probe>();
        cp = &s.CreateObject("Child", parent).AddComponent<Probe>();
    });
    PastFirstFrame();
    (void)pp->Start(watch(parent->Handle(), parentT));
    (void)cp->Start(watch(cp->object().Handle(), childT));
    // Asks for the removal during frame 2's step. The sequences still resume later in that frame,
    // so they count frames 1 and 2 and are gone before frame 3.
    pp->onFrame = [&] {
        if (Time::Frame() == 2) gf::Destroy(*parent);
    };
    Step(3);
    // The removal waits for the end of frame 2, after that frame's sequence phase.
    EXPECT_EQ(parentT->resumes, 2);
    EXPECT_EQ(childT->resumes, 2);
    EXPECT_TRUE(parentT->gone);
    EXPECT_TRUE(childT->gone);
    Step(3);
    EXPECT_EQ(parentT->resumes, 2);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SchedulerTest, AReloadEndsTheOldScenesSequences) {
    const TrackPtr t = NewTrack();
    Probe& p = Single();
    PastFirstFrame();
    (void)p.Start(Forever(t));
    Step(1);
    gf::ReloadScene();
    // Frame 2 still runs the old scene and resumes the sequence a second time; the reload at its
    // end then frees it. The count therefore stays at 2 through the frames that follow.
    Step(1);
    EXPECT_TRUE(t->gone);
    EXPECT_EQ(Running(), 0u);
    Step(2);
    EXPECT_EQ(t->resumes, 2);
}

// Its owner is destroyed with the object: a sequence left behind would resume on a component
// that is gone.
TEST_F(SchedulerTest, StartingOnARemovedObjectStopsADebugBuildAndIsDroppedInRelease) {
    const TrackPtr t = NewTrack();
    Single();
    PastFirstFrame();
    gf::SceneObject& doomed = scene().CreateObject("Doomed");
    doomed.AddComponent<StartsOnTheWayOut>(t);
    gf::Destroy(doomed);
    // In a debug build the step runs in a child process that has to die with this message, and the
    // parent's state stays as it was. In a release build it runs right here, and the checks below
    // show that the start was dropped. The text is a regular expression, hence the escaped
    // brackets.
    EXPECT_DEBUG_DEATH(Step(3), "SEQUENCE: started on a removed object \\(Doomed\\)");
    EXPECT_EQ(t->resumes, 0);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(SchedulerTest, StartingBeforeTheComponentIsOnAnObjectStopsADebugBuildAndIsDroppedInRelease) {
    const TrackPtr t = NewTrack();
    Single();
    PastFirstFrame();
    gf::SceneObject& early = scene().CreateObject("Early");
    // The component's constructor calls Start, so AddComponent is the call that has to die. In a
    // release build the component is added all the same, and the two frames after it show that its
    // sequence was not kept.
    EXPECT_DEBUG_DEATH(early.AddComponent<StartsTooEarly>(t), "SEQUENCE: started on a component not yet added to an object");
    Step(2);
    EXPECT_EQ(t->resumes, 0);
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
