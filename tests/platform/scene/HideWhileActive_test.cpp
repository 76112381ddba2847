/*
 * Checks that one object's own active flag is kept opposite to another's by a component on the
 * second, and that disabling the component gives the first back.
 */
#include "platform/scene/HideWhileActive.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class HideWhileActiveTest : public EngineFixture {
protected:
    void SetUp() override {
        Load([this](gf::Scene& scene) {
            hidden = &scene.CreateObject("Controls");
            view = &scene.CreateObject("View");
            hider = &view->AddComponent<gf::HideWhileActive>();
            // Set after the component is added, yet the first check expects the object off as soon
            // as loading ends.
            hider->hidden = hidden;
        });
    }
    gf::SceneObject* hidden = nullptr;
    gf::SceneObject* view = nullptr;
    gf::HideWhileActive* hider = nullptr;
};

TEST_F(HideWhileActiveTest, TheOtherObjectIsOffExactlyWhileItsOwnIsOnAndItIsEnabled) {
    EXPECT_FALSE(hidden->ActiveSelf()) << "off from the start";
    view->SetActive(false);
    EXPECT_TRUE(hidden->ActiveSelf());
    view->SetActive(true);
    EXPECT_FALSE(hidden->ActiveSelf());
    hider->SetEnabled(false);
    EXPECT_TRUE(hidden->ActiveSelf()) << "a switched-off component hides nothing";
    hider->SetEnabled(true);
    // Re-enabling is given a frame before its effect is checked; the earlier changes are checked
    // at once.
    Step();
    EXPECT_FALSE(hidden->ActiveSelf());
}

}  // namespace
