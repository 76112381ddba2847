/*
 * Runs whole engines on a headless backend and checks what holds across frames: the order of the
 * phases, the mapping of touches, when a run ends and how it waits, the pausing of sound, and
 * which engine is current during teardown. Scenes are built mostly from Probe components whose
 * callbacks write to a log or call the engine, and input comes from a source that receives the
 * frame number. The tests then compare the log, the recorded waits or the engine's state.
 */
#include "platform/app/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Probe.h"
#include "platform/app/EngineCalls.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

using gf::Engine;
using gf::SceneObject;

namespace {

/// Headless, but tells the test when a frame is drawn and how long it would wait.
class RecordingBackend : public gf::HeadlessBackend {
public:
    std::function<void()> onPresent;
    std::vector<int> waits;
    bool DrawsFrames() const override { return true; }
    void Present(const gf::DrawList&) override {
        if (onPresent) onPresent();
    }
    // Notes the rate and returns at once, so a run does not sleep.
    void WaitForNextFrame(int fps) override { waits.push_back(fps); }
};

std::vector<gf::Vec2> Square() { return {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}; }

class EngineTest : public testing::Test {
protected:
    // Declared before the engine that refers to it: members are destroyed in reverse order, so the
    // backend outlives the engine.
    RecordingBackend backend;
    Engine engine{backend, 1};
    std::vector<std::string> log;
};

// Frame 0 only prepares: the touch goes down and the sequence starts. Frame 1 is the one logged,
// with a mark from each phase.
TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
    SceneObject *mover = nullptr, *doomed = nullptr, *a = nullptr, *b = nullptr;
    Probe* frameProbe = nullptr;
    engine.LoadScene([&](gf::Scene& s) {
        gf::SceneObject& btn = s.CreateObject("Button");
        btn.SetPosition({200, 200, 0});
        btn.AddComponent<gf::Button>(gf::Vec2{100, 100}).AddListener([&] { log.push_back("click"); });
        a = &s.CreateObject("A");
        a->AddComponent<gf::Collider>(Square());
        a->AddComponent<Probe>().onContact = [&](const gf::Contact&) { log.push_back("contact"); };
        b = &s.CreateObject("B");
        b->SetPosition({1000, 1000, 0});
        b->AddComponent<gf::Collider>(Square());
        mover = &s.CreateObject("Mover");
        doomed = &s.CreateObject("Doomed");
        frameProbe = &s.CreateObject("Frames").AddComponent<Probe>();
    });
    // The handle can still be asked once the object has gone, when the pointer may no longer be
    // used.
    const gf::ObjectHandle doomedHandle = doomed->Handle();
    engine.SetInputSource([&](uint64_t frame, gf::InputFrame& in) {
        if (frame == 1) log.push_back("input");
        const gf::TouchPhase phase = frame == 0 ? gf::TouchPhase::Began : gf::TouchPhase::Ended;
        if (frame < 2) in.touches.push_back({0, phase, {200, 200}});
    });
    // Takes its data as parameters, which a coroutine copies into its own frame; captures would
    // stay in the lambda object.
    auto watch = [](SceneObject* m, gf::ObjectHandle d, std::vector<std::string>* out) -> gf::Sequence {
        co_await gf::NextFrame{};
        out->push_back("sequence x=" + std::to_string(int(m->Position().x)) + " doomed=" + std::to_string(d.IsValid()));
    };
    frameProbe->onFrame = [&] {
        if (gf::Time::Frame() == 0) (void)frameProbe->Start(watch(mover, doomedHandle, &log));
        if (gf::Time::Frame() == 1) {
            // The object is destroyed from here, yet the sequence later in this frame still finds
            // it; by the time of the present it has gone.
            log.push_back("frame");
            gf::Destroy(*doomed);
        }
    };
    engine.RunFrame();
    // Between the frames: a new component, a tween and an overlap, all for frame 1.
    frameProbe->object().AddComponent<Probe>().onFirstFrame = [&] { log.push_back("first"); };
    // 60 units in 1 s is 1 unit a frame. The sequence reads 0 because it runs before the tween
    // moves the object, and the present reads 1.
    gf::Tween::MoveTo(*mover, {.position = {60, 0, 0}, .time = 1, .ease = gf::Ease::Linear});
    b->SetPosition({0, 0, 0});
    backend.onPresent = [&] {
        log.push_back("present x=" + std::to_string(int(mover->Position().x + 0.5f)) +
                      " doomed=" + std::to_string(doomedHandle.IsValid()));
    };
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "click", "contact", "first", "frame", "sequence x=0 doomed=1",
                                             "present x=1 doomed=0"}));
}

// A recording made in a window half the field's size replays on the headless screen: the
// recorded screen size maps its touches onto the field as the window did.
TEST_F(EngineTest, AScriptsScreenSizeMapsItsTouchesInPlaceOfTheBackends) {
    engine.LoadScene([&](gf::Scene& s) {
        gf::SceneObject& btn = s.CreateObject("Button");
        btn.SetPosition({200, 200, 0});
        btn.AddComponent<gf::Button>(gf::Vec2{100, 100}).AddListener([&] { log.push_back("click"); });
    });
    engine.SetInputSource([&](uint64_t frame, gf::InputFrame& in) {
        // 975 x 540 is half of 1950 x 1080, so positions double. Unmapped, (100, 100) would miss
        // the button.
        in.screen = gf::Vec2{975, 540};
        in.touches.push_back({0, frame == 0 ? gf::TouchPhase::Began : gf::TouchPhase::Ended, {100, 100}});
    });
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(log, std::vector<std::string>{"click"}) << "the touch at (100, 100) is the field's (200, 200)";
}

TEST_F(EngineTest, QuittingEndsTheRunAfterThatFrame) {
    engine.LoadScene([](gf::Scene& s) {
        s.CreateObject("Quitter").AddComponent<Probe>().onFrame = [] {
            if (gf::Time::Frame() == 3) gf::QuitApplication();
        };
    });
    // Frames 0 to 3 run, which makes 4, with a wait after each of the first 3; the limit of 100 is
    // not reached.
    engine.Run(100);
    EXPECT_EQ(engine.FramesRun(), 4u);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(backend.waits.size(), 3u) << "no wait after the last frame";
}

TEST_F(EngineTest, RunsAtTheTargetFrameRateAndStopsAtItsFrameCount) {
    engine.LoadScene([](gf::Scene& s) {
        s.CreateObject("ApplicationSet").AddComponent<Probe>().onCreate = [] { gf::SetTargetFrameRate(60); };
    });
    // Loading the scene has already asked for 60 from onCreate; this later call wins, as the waits
    // show. Here the last frame waits too, unlike in a run that quits.
    gf::SetTargetFrameRate(30);
    engine.Run(3);
    EXPECT_EQ(engine.FramesRun(), 3u);
    EXPECT_EQ(backend.waits, (std::vector<int>{30, 30, 30}));
    gf::SetTargetFrameRate(0);  // not a rate: the default
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

TEST_F(EngineTest, TheSoundIsHeldWhileThePlayerIsAwayAndGoesOnWhenTheyComeBack) {
    engine.LoadScene([](gf::Scene&) {});
    bool leave = false, back = false;
    engine.SetInputSource([&](uint64_t, gf::InputFrame& in) {
        // exchange makes each flag last one frame, so the third frame carries neither and the
        // engine has to remember that the player is away.
        in.appLeft = std::exchange(leave, false);
        in.appReturned = std::exchange(back, false);
    });
    engine.RunFrame();
    EXPECT_FALSE(engine.audio().Paused());
    leave = true;
    engine.RunFrame();
    EXPECT_TRUE(engine.audio().Paused());
    engine.RunFrame();
    EXPECT_TRUE(engine.audio().Paused()) << "still away";
    back = true;
    engine.RunFrame();
    EXPECT_FALSE(engine.audio().Paused());
}

/// Reaches the engine from its destructor, as components that unregister themselves do.
class Unregisters : public gf::Component {
public:
    explicit Unregisters(Engine** seen) : seen_(seen) {}
    ~Unregisters() override {
        *seen_ = gf::Engine::TryCurrent();
        gf::Tween::StopAll(object());
    }

private:
    // Points to the test's own variable, which outlives the component and can be read after the
    // teardown.
    Engine** seen_;
};

TEST(EngineTeardown, ComponentsAreDestroyedWhileTheirEngineIsCurrent) {
    gf::HeadlessBackend outerBackend;
    Engine outer(outerBackend, 1);
    Engine* seen = nullptr;
    Engine* inner = nullptr;
    {
        // The engines are nested so that the answer tells them apart: were the outer one current
        // again before the inner scene went, seen would hold its address instead.
        gf::HeadlessBackend backend;
        Engine engine(backend, 2);
        inner = &engine;
        engine.LoadScene([&](gf::Scene& s) { s.CreateObject("O").AddComponent<Unregisters>(&seen); });
        engine.RunFrame();
    }
    EXPECT_EQ(seen, inner);
    EXPECT_EQ(Engine::TryCurrent(), &outer);
}

}  // namespace
