#include "platform/app/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/ads/StandInAdNetwork.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"

namespace gf {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(Backend& backend, uint64_t seed)
    : backend_(backend),
      time_(1.0 / 60.0),
      frameQueue_(std::make_shared<FrameQueue>()),
      previous_(gCurrent) {
    gCurrent = this;
    SetAdNetwork(std::make_unique<StandInAdNetwork>());
    Random::Seed(seed);
    Log::Clear();
    camera_.SetScreenSize(backend_.ScreenSize());
}

Engine::~Engine() {
    // Tear the scene down while this engine is still current: components unregister from the
    // physics world and stop their sounds and sequences in their destructors.
    scene_.Clear();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    if (!gCurrent) {
        std::fputs("ENGINE: no engine is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

void Engine::LoadScene(Scene::Builder builder) {
    scheduler_.StopAll();
    tweens_.Clear();
    ui_.Clear();
    scene_.Load(std::move(builder));
}

void Engine::SetAdNetwork(std::unique_ptr<AdNetwork> network) {
    ads_ = std::move(network);
    for (std::string& name : ads_->LateControls()) ui_.DeclareLate(std::move(name));
}

void Engine::UnregisterParticles(ParticleSystem& p) { std::erase(particles_, &p); }

void Engine::RunFrame() {
    // 1. Input.
    time_.BeginFrame(backend_.GetClock().Now(), frameTimeSource_ ? frameTimeSource_(framesRun_) : std::nullopt);
    // Ad events before anything else, so the game's handlers see the frame as it begins.
    ads_->BeginFrame(time_.realNow);
    frameQueue_->Drain();
    camera_.SetScreenSize(backend_.ScreenSize());
    input_ = {};
    backend_.PollInput(input_);
    backend_.Audio().Update();
    if (inputSource_) inputSource_(time_.frame, input_);
    if (input_.screen) camera_.SetScreenSize(*input_.screen);
    if (input_.quit) quitRequested_ = true;
    // An app in the background is silent, whatever is on the screen; its sounds go on where
    // they stood when the player comes back.
    if (input_.appLeft) backend_.Audio().SetPaused(true);
    if (input_.appReturned) backend_.Audio().SetPaused(false);
    ui_.ProcessTouches(input_.touches);

    // 2. Physics. At time scale 0 nothing moves, so nothing new can touch: no step.
    if (time_.gameDelta > 0) physics_.Step(time_.gameDelta);

    // 3. Components.
    scene_.RunFirstFrameAndFrameSteps();

    // 4. Timed sequences.
    scheduler_.ResumeDue(time_.frame, time_.gameNow, time_.realNow);

    // 5. Tweens and particles, in game time.
    tweens_.Advance(time_.gameDelta);
    for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->Simulate(time_.gameDelta);

    // 6. Removals and a requested reload.
    const bool reloading = scene_.ReloadRequested();
    scene_.EndFrame(time_.gameNow);
    if (reloading) {
        tweens_.Clear();
        ui_.Clear();
        scene_.Load(scene_.CurrentBuilder());
    }

    // 7. Render. A backend without a screen is spared reading the scene.
    if (backend_.DrawsFrames()) backend_.Present(BuildDrawList());
    ++framesRun_;
}

void Engine::Run(uint64_t maxFrames) {
    while (Running(maxFrames)) {
        RunFrame();
        if (!quitRequested_) backend_.WaitForNextFrame(targetFps_);
    }
}

}  // namespace gf
