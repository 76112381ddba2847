#pragma once

// Engine-internal: the frame loop, for the app and the tests; game code calls
// platform/app/EngineCalls.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/AdNetwork.h"
#include "platform/app/Backend.h"
#include "platform/app/EngineParts.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace gf {

class Camera;
class DrawListBuilder;
class FrameQueue;
class PhysicsWorld;
class Scheduler;
class TweenSystem;
class UiSystem;
struct DrawList;

/// The running engine: owns the scene and every subsystem and drives the frame.
/// One engine at a time; components reach it through the static fronts (Time, Physics, ...),
/// which find its parts in platform/app/EngineParts.h.
///
/// One frame, in this order:
///  1. input: time sampled (capped when the player was away during the last frame); the ad
///     network's work due by then done and the events queued by other threads handed out;
///     touches and keys read, sounds whose clips became ready started, interface clicks delivered;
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
    bool Running(uint64_t maxFrames) const { return !parts_.quitRequested && (maxFrames == 0 || framesRun_ < maxFrames); }

    void SetInputSource(InputSource source) { inputSource_ = std::move(source); }
    /// Replaces the ad network (the stand-in by default); before the scene loads.
    void SetAdNetwork(std::unique_ptr<AdNetwork> network);
    void SetFrameTimeSource(FrameTimeSource source) { frameTimeSource_ = std::move(source); }
    /// Takes `languages` (most wanted first) for the device's preferred ones; before the scene loads.
    void SetPreferredLanguages(std::vector<std::string> languages) { parts_.preferredLanguages = std::move(languages); }
    void SetTargetFrameRate(int fps) { parts_.SetTargetFrameRate(fps); }
    int TargetFrameRate() const { return parts_.targetFps; }
    void Quit() { parts_.quitRequested = true; }
    bool QuitRequested() const { return parts_.quitRequested; }
    /// Frames completed so far.
    uint64_t FramesRun() const { return framesRun_; }
    /// Reads the scene as it stands into the engine's draw list, for the backend's screen as it
    /// is now (a resize since the frame began included): what the backend is shown.
    const DrawList& BuildDrawList();

    Backend& backend() { return backend_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return *scheduler_; }
    TweenSystem& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Scene& scene() { return scene_; }
    Camera& camera() { return *camera_; }
    UiSystem& ui() { return *ui_; }
    AudioDevice& audio() { return backend_.Audio(); }
    AdNetwork& ads() { return *ads_; }
    /// Where other threads post work for the frame loop.
    const std::shared_ptr<FrameQueue>& frameQueue() const { return parts_.frameQueue; }
    HapticDevice& haptics() { return backend_.Haptics(); }
    const InputFrame& input() const { return input_; }

private:
    Backend& backend_;
    // Before the parts it points to, so it is torn down after them (the frame queue it holds after the ads).
    EngineParts parts_;
    EngineParts* previousParts_ = nullptr;
    Time time_;
    InputFrame input_;
    InputSource inputSource_;
    FrameTimeSource frameTimeSource_;
    // Held apart, so that what includes this header is not rebuilt when one of them changes.
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    // Before the scene, so it outlives every ad that the scene's components hold.
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<DrawListBuilder> drawListBuilder_;
    // Last, so it is torn down first: components unregister from the systems above.
    Scene scene_;
    bool away_ = false;           // the player has left the app and not come back yet
    bool awayMeanwhile_ = false;  // and was away at some time during the last frame
    uint64_t framesRun_ = 0;
    Engine* previous_;
};

}  // namespace gf
