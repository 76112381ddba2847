#include "platform/app/Engine.h"

#include "platform/ads/StandInAdNetwork.h"
#include "platform/app/FrameQueue.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sequence/Scheduler.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace gf {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(Backend& backend, uint64_t seed)
    : backend_(backend),
      time_(1.0 / 60.0),
      camera_(std::make_unique<Camera>()),
      ui_(std::make_unique<UiSystem>()),
      tweens_(std::make_unique<TweenSystem>()),
      scheduler_(std::make_unique<Scheduler>()),
      physics_(std::make_unique<PhysicsWorld>()),
      drawListBuilder_(std::make_unique<DrawListBuilder>()),
      previous_(gCurrent) {
    gCurrent = this;
    parts_.backend = &backend_;
    parts_.time = &time_;
    parts_.input = &input_;
    parts_.camera = camera_.get();
    parts_.ui = ui_.get();
    parts_.tweens = tweens_.get();
    parts_.scheduler = scheduler_.get();
    parts_.physics = physics_.get();
    parts_.scene = &scene_;
    parts_.frameQueue = std::make_shared<FrameQueue>();
    previousParts_ = EngineParts::MakeCurrent(&parts_);
    SetAdNetwork(std::make_unique<StandInAdNetwork>());
    Random::Seed(seed);
    Log::Clear();
    camera_->SetScreenSize(backend_.ScreenSize());
}

Engine::~Engine() {
    // Tear the scene down while this engine is still current: components unregister from the
    // physics world and stop their sounds and sequences in their destructors.
    scene_.Clear();
    gCurrent = previous_;
    EngineParts::MakeCurrent(previousParts_);
}

Engine& Engine::Current() {
    EngineParts::Current();  // stops the program when no engine runs
    return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

void Engine::LoadScene(Scene::Builder builder) {
    scheduler_->StopAll();
    tweens_->Clear();
    ui_->Clear();
    scene_.Load(std::move(builder));
}

void Engine::SetAdNetwork(std::unique_ptr<AdNetwork> network) {
    ads_ = std::move(network);
    parts_.ads = ads_.get();
    for (std::string& name : ads_->LateControls()) ui_->DeclareLate(std::move(name));
}

const DrawList& Engine::BuildDrawList() {
    camera_->SetScreenSize(backend_.ScreenSize());
    return drawListBuilder_->Build(scene_, *camera_, ui_->TextScale());
}

void Engine::RunFrame() {
    // 1. Input.
    time_.BeginFrame(backend_.GetClock().Now(), frameTimeSource_ ? frameTimeSource_(framesRun_) : std::nullopt,
                     awayMeanwhile_);
    // Ad events before anything else, so the game's handlers see the frame as it begins.
    ads_->BeginFrame(time_.realNow);
    parts_.frameQueue->Drain();
    camera_->SetScreenSize(backend_.ScreenSize());
    input_ = {};
    backend_.PollInput(input_);
    input_.date = backend_.Today();  // a replay's script may give its own day instead
    backend_.Audio().Update();
    if (inputSource_) inputSource_(time_.frame, input_);
    if (input_.screen) camera_->SetScreenSize(*input_.screen);
    if (input_.quit) parts_.quitRequested = true;
    // Time spent away lies between this frame's start and the next one's (a phone may hold the
    // app inside this very poll until it comes back): the next frame's real time is capped.
    awayMeanwhile_ = away_ || input_.appLeft || input_.appReturned;
    away_ = (away_ || input_.appLeft) && !input_.appReturned;
    // An app in the background is silent, whatever is on the screen; its sounds go on where
    // they stood when the player comes back.
    if (input_.appLeft) backend_.Audio().SetPaused(true);
    if (input_.appReturned) backend_.Audio().SetPaused(false);
    ui_->ProcessTouches(input_.touches);

    // 2. Physics. At time scale 0 nothing moves, so nothing new can touch: no step.
    if (time_.gameDelta > 0) physics_->Step(time_.gameDelta);

    // 3. Components.
    scene_.RunFirstFrameAndFrameSteps();

    // 4. Timed sequences.
    scheduler_->ResumeDue(time_.frame, time_.gameNow, time_.realNow);

    // 5. Tweens and particles, in game time.
    tweens_->Advance(time_.gameDelta);
    for (size_t i = 0; i < parts_.particles.size(); ++i) parts_.particles[i]->Simulate(time_.gameDelta);

    // 6. Removals and a requested reload.
    const bool reloading = scene_.ReloadRequested();
    scene_.EndFrame(time_.gameNow);
    if (reloading) {
        tweens_->Clear();
        ui_->Clear();
        scene_.Load(scene_.CurrentBuilder());
    }

    // 7. Render. A backend without a screen is spared reading the scene.
    if (backend_.DrawsFrames()) backend_.Present(BuildDrawList());
    ++framesRun_;
}

void Engine::Run(uint64_t maxFrames) {
    while (Running(maxFrames)) {
        RunFrame();
        if (!parts_.quitRequested) backend_.WaitForNextFrame(parts_.targetFps);
    }
}

}  // namespace gf
