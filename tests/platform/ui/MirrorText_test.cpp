/*
 * Checks that a MirrorText copies its source label's text onto the label of its own object as the
 * engine steps, and stops while that object is inactive. The fixture loads both labels, and the
 * test alternates changes with steps.
 */
#include "platform/ui/MirrorText.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"

namespace {

class MirrorTextTest : public EngineFixture {
protected:
    void SetUp() override {
        Load([this](gf::Scene& scene) {
            source = &scene.CreateObject("Total").AddComponent<gf::TextLabel>("12", 40.0f, gf::Vec2{200, 60});
            gf::SceneObject& copy = scene.CreateObject("Copy");
            mirror = &copy.AddComponent<gf::TextLabel>("", 40.0f, gf::Vec2{200, 60});
            copy.AddComponent<gf::MirrorText>().source = source;
        });
    }
    gf::TextLabel* source = nullptr;
    gf::TextLabel* mirror = nullptr;
};

TEST_F(MirrorTextTest, ShowsTheOtherLabelsTextEachFrameWhileItsObjectIsOn) {
    Step();
    EXPECT_EQ(mirror->text, "12");
    source->SetText("345");
    Step();
    EXPECT_EQ(mirror->text, "345");
    mirror->object().SetActive(false);
    // Set while the copy is off, so "6" can reach it only through the step after it is switched on
    // again.
    source->SetText("6");
    Step();
    EXPECT_EQ(mirror->text, "345") << "switched off, it follows nothing";
    mirror->object().SetActive(true);
    Step();
    EXPECT_EQ(mirror->text, "6");
}

}  // namespace
