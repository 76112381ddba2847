/*
 * Checks the pause view's layout and its hold on the screen. Two tests compare the boxes of its
 * controls and rows while the view is closed, since a box can be read without showing it. The
 * other starts a run, pauses it and asks the interface which widget answers at chosen points.
 */
#include "scene/PauseScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/PlayerSettings.h"
#include "platform/ui/UiSystem.h"
#include "scene/CanvasRects.h"
#include "menus/PauseView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

namespace {

using PauseScene = ManagerFixture;

TEST_F(PauseScene, StartsClosedAndItsControlsStandApart) {
    const PauseView& v = *Manager().pauseView;
    EXPECT_FALSE(v.object().ActiveSelf());
    const std::vector<const gf::Widget*> controls = {v.resumeBtn, v.backToMainMenuBtn, v.immortalTestTog,
                                                     v.movementSlider, v.changeMusic, v.changeSound, v.pullToggle};
    // With j below i each pair is compared once and no control with itself: seven controls make 21
    // pairs.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(controls[i]->CanvasRect(), controls[j]->CanvasRect()))
                << controls[i]->object().Name() << " / " << controls[j]->object().Name();
}

TEST_F(PauseScene, WhileOpenEveryPointOfTheScreenIsTheViewsOwn) {
    StartSafeRun();
    Click("GameManager.pauseBtn");
    // Corners, edges and the places of the run's own buttons: nothing beneath the view answers.
    for (gf::Vec2 p : {gf::Vec2{1, 1}, gf::Vec2{1949, 1079}, gf::Vec2{1875, 1010}, gf::Vec2{1800, 150},
                       gf::Vec2{975, 540}, gf::Vec2{100, 900}}) {
        const gf::Widget* hit = engine.ui().HitTest(p);
        ASSERT_NE(hit, nullptr) << p.x << ", " << p.y;
        // Climbing to the topmost parent accepts the veil, the panel or a control alike. It also
        // requires the pause view to be a root object: placed under a parent, it would fail here.
        const gf::SceneObject* o = &hit->object();
        while (o->Parent()) o = o->Parent();
        EXPECT_EQ(o, &Manager().pauseView->object()) << p.x << ", " << p.y << ": " << hit->object().Name();
    }
}

// Every row: its name on the left, its control on the right, all inside the panel and apart.
TEST_F(PauseScene, EveryRowOfSettingsStandsApartInsideThePanel) {
    const gf::SceneObject& view = Manager().pauseView->object();
    const gf::SceneObject* panel = nullptr;
    std::vector<const gf::SceneObject*> parts;
    for (const gf::SceneObject* child : view.Children()) {
        if (!child->GetComponent<gf::Widget>() || child->Name() == "Pause Veil") continue;
        if (child->Name() == "Pause Panel") panel = child;
        else parts.push_back(child);
    }
    ASSERT_NE(panel, nullptr);
    const PlayerSettings& s = Get<PlayerSettings>();
    // The settings' own four controls must be direct children of the view. Nested deeper, they
    // would be missing from the parts and escape the two checks below.
    for (const gf::Widget* added : std::vector<const gf::Widget*>{s.musicSliderPause, s.effectsSliderPause,
                                                                   s.shakeTogglePause, s.vibrationTogglePause})
        EXPECT_NE(std::find(parts.begin(), parts.end(), &added->object()), parts.end()) << added->object().Name();
    for (const gf::SceneObject* part : parts) EXPECT_TRUE(Inside(ReachOf(*part), RectOf(*panel))) << part->Name();
    ExpectApart(parts);
}

}  // namespace
