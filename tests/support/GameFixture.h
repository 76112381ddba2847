#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "support/TempDir.h"

/// The real game scene in a headless engine, with a fresh data directory and a fixed seed:
/// the same path a player's frames take. Input given before Step() arrives on the next frame.
class GameFixture : public testing::Test {
protected:
    GameFixture();

    /// Builds the scene. Called by SetUp; a test that must prepare the data directory first
    /// overrides SetUp, writes its files into `dataDir`, then calls Start().
    void Start();
    void SetUp() override { Start(); }

    /// Runs `n` frames; queued input goes into the first of them.
    void Step(int n = 1);
    /// Runs frames for `seconds` of real time (rounded to whole frames of 1/60 s).
    void StepSeconds(double seconds) { Step(int(seconds * 60.0 + 0.5)); }
    /// Clicks a named control (as `--input`'s "click") at once; fails the test if unknown.
    void Click(const std::string& control);
    /// Switches a named toggle (as `--input`'s "toggle") at once; fails the test if unknown or out of
    /// reach.
    void SetToggle(const std::string& control, bool on);
    /// Moves a named slider (as `--input`'s "slider") at once; fails the test if unknown or out of reach.
    void SetSlider(const std::string& control, float value);
    /// Queues a touch (screen pixels, y up) for the next frame.
    void Touch(int finger, gf::TouchPhase phase, float x, float y) { pending_.touches.push_back({finger, phase, {x, y}}); }
    /// Queues a back-key press for the next frame.
    void BackKey() { pending_.backKey = true; }
    /// Queues the player leaving the app (or coming back) for the next frame.
    void LeaveApp() { pending_.appLeft = true; }
    void ReturnToApp() { pending_.appReturned = true; }

    /// The first component of type T in the scene (active or not); fails the test if none.
    template <class T>
    T& Get() {
        for (const auto& o : engine.scene().Objects())
            if (T* t = o->GetComponent<T>()) return *t;
        ADD_FAILURE() << "no such component in the scene";
        std::abort();
    }
    /// Every T in the scene on active objects.
    template <class T>
    std::vector<T*> AllActive() {
        std::vector<T*> out;
        for (const auto& o : engine.scene().Objects())
            if (o->ActiveInHierarchy())
                if (T* t = o->GetComponent<T>()) out.push_back(t);
        return out;
    }

    TempDir dataDirectory;
    const std::filesystem::path& dataDir = dataDirectory.Path();
    /// The seed of the game's random numbers; set it before Start().
    uint64_t seed = 1;
    gf::HeadlessBackend backend;
    gf::Engine engine{backend, 1};

private:
    gf::InputFrame pending_;
};
