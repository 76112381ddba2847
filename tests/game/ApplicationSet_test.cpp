/*
 * Sets the engine to 30 frames a second first, so the 60 read back must come from creating the
 * ApplicationSet component.
 */
#include "game/ApplicationSet.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using ApplicationSetTest = EngineFixture;

TEST_F(ApplicationSetTest, FixesSixtyFramesASecondWhenCreated) {
    engine.SetTargetFrameRate(30);
    Load([](gf::Scene& scene) { scene.CreateObject("ApplicationSet").AddComponent<ApplicationSet>(); });
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

}  // namespace
