#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/app/Engine.h"
#include "platform/headless/HeadlessBackend.h"

/// A headless engine with a scene built by the test. Frames are exactly 1/60 s of real time.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() : engine(backend, 1) {}

    /// Builds the scene with `builder` (creation steps run before this returns).
    void Load(std::function<void(gf::Scene&)> builder) { engine.LoadScene(std::move(builder)); }
    /// Runs `n` frames, with the touches and keys that `input` adds to each.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void SetInput(gf::Engine::InputSource source) { engine.SetInputSource(std::move(source)); }
    gf::Scene& scene() { return engine.scene(); }

    gf::HeadlessBackend backend;
    gf::Engine engine;
};
