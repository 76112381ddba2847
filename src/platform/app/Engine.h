#pragma once

// Engine-internal: the frame loop, for the app and the tests; game code calls
// platform/app/EngineCalls.h.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/app/Backend.h"
#include "platform/app/FrameQueue.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace gf {

class ParticleSystem;

/// The running engine: owns the scene and every subsystem and drives the frame.
/// One engine at a time; components reach it through the static fronts (Time, Physics, ...).
///
/// One frame, in this order:
///  1. input: time sampled; the ad network's work due by then done and the events queued by
///     other threads handed out; touches and keys read, sounds whose clips became ready started,
///     interface clicks delivered;
///  2. physics: transforms written into Box2D, stepped by the game time (not at time scale 0),
///     begin-contacts dispatched to both sides;
///  3. first-frame steps of new components, then the per-frame steps;
///  4. timed sequences whose wait is over resume;
///  5. tweens and particles advance in game time;
///  6. due removals happen (and a requested scene reload);
///  7. render: the scene read once into a draw list, which the backend draws and presents.
class Engine {
public:
    /// Hands the engine this frame's scripted input (after the backend's own).
    using InputSource = std::function<void(uint64_t frame, InputFrame&)>;
    /// A frame's real elapsed time in place of the clock's, asked before the frame begins.
    using FrameTimeSource = std::function<std::optional<double>(uint64_t frame)>;

    Engine(Backend& backend, uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static Engine* TryCurrent();

    /// Builds the scene; the builder runs again at each reload.
    void LoadScene(Scene::Builder builder);
    void RunFrame();
    /// Runs frames at the target rate until quit (or `maxFrames` when not 0).
    void Run(uint64_t maxFrames);
    /// Whether Run would go on to another frame: no quit asked for, and fewer than `maxFrames`
    /// (when not 0) run.
    bool Running(uint64_t maxFrames) const { return !quitRequested_ && (maxFrames == 0 || framesRun_ < maxFrames); }

    void SetInputSource(InputSource source) { inputSource_ = std::move(source); }
    /// Replaces the ad network (the stand-in by default); before the scene loads.
    void SetAdNetwork(std::unique_ptr<AdNetwork> network);
    void SetFrameTimeSource(FrameTimeSource source) { frameTimeSource_ = std::move(source); }
    void SetTargetFrameRate(int fps) { targetFps_ = fps > 0 ? fps : 60; }
    int TargetFrameRate() const { return targetFps_; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Frames completed so far.
    uint64_t FramesRun() const { return framesRun_; }
    /// Reads the scene as it stands into the engine's draw list, for the backend's screen as it
    /// is now (a resize since the frame began included): what the backend is shown.
    const DrawList& BuildDrawList() {
        camera_.SetScreenSize(backend_.ScreenSize());
        return drawListBuilder_.Build(scene_, camera_, ui_.TextScale());
    }

    Backend& backend() { return backend_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenSystem& tweens() { return tweens_; }
    PhysicsWorld& physics() { return physics_; }
    Scene& scene() { return scene_; }
    Camera& camera() { return camera_; }
    UiSystem& ui() { return ui_; }
    AudioDevice& audio() { return backend_.Audio(); }
    AdNetwork& ads() { return *ads_; }
    /// Where other threads post work for the frame loop.
    const std::shared_ptr<FrameQueue>& frameQueue() const { return frameQueue_; }
    HapticDevice& haptics() { return backend_.Haptics(); }
    const InputFrame& input() const { return input_; }

    /// The player's volume of a sound bus (SoundSource::SetBusVolume), kept across reloads.
    void SetBusVolume(int bus, float volume) { busVolumes_.at(size_t(bus)) = volume; }
    float BusVolume(int bus) const { return busVolumes_.at(size_t(bus)); }

    void RegisterParticles(ParticleSystem& p) { particles_.push_back(&p); }
    void UnregisterParticles(ParticleSystem& p);

private:
    Backend& backend_;
    Time time_;
    InputFrame input_;
    InputSource inputSource_;
    FrameTimeSource frameTimeSource_;
    Camera camera_;
    UiSystem ui_;
    TweenSystem tweens_;
    Scheduler scheduler_;
    PhysicsWorld physics_;
    std::vector<ParticleSystem*> particles_;
    std::shared_ptr<FrameQueue> frameQueue_;
    // Before the scene, so it outlives every ad that the scene's components hold.
    std::unique_ptr<AdNetwork> ads_;
    DrawListBuilder drawListBuilder_;
    std::array<float, 2> busVolumes_{1.0f, 1.0f};
    // Last, so it is torn down first: components unregister from the systems above.
    Scene scene_;
    int targetFps_ = 60;
    bool quitRequested_ = false;
    uint64_t framesRun_ = 0;
    Engine* previous_;
};

}  // namespace gf
