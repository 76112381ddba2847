/*
 * Checks that a component starts the sound source on its own object when created and on each
 * switch back on, by reading the source's play count.
 */
#include "platform/audio/PlayWhileActive.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/SoundSource.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class PlayWhileActiveTest : public EngineFixture {
protected:
    void SetUp() override {
        Load([this](gf::Scene& scene) {
            gf::SceneObject& o = scene.CreateObject("Music");
            source = &o.AddComponent<gf::SoundSource>(std::make_shared<gf::AudioClip>(gf::AudioClip{"tone", {1, 2, 3}}), true);
            o.AddComponent<gf::PlayWhileActive>();
        });
    }
    gf::SoundSource* source = nullptr;
};

TEST_F(PlayWhileActiveTest, PlaysWhenCreatedAndAgainEachTimeItsObjectIsSwitchedOn) {
    EXPECT_EQ(source->PlayCount(), 1);
    source->object().SetActive(false);
    Step();
    EXPECT_EQ(source->PlayCount(), 1);
    // No step follows before the count is read, so the sound has to start within SetActive itself.
    source->object().SetActive(true);
    EXPECT_EQ(source->PlayCount(), 2);
}

}  // namespace
