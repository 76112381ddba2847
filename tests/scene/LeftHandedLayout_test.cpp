#include "scene/components/LeftHandedLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/PlayerSettings.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/Widget.h"
#include "scene/CanvasRects.h"
#include "ship/Bullet.h"
#include "ship/LaserBtnScript.h"

using gf::Rect;
using gf::Vec2;

namespace {

struct Screen {
    const char* name;
    Vec2 pixels;
};

/// A run on a screen of the row's shape, the layout switched to the left hand on the settings
/// panel first.
class LeftHanded : public ManagerLaunchFixture, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        backend.SetScreenSize(GetParam().pixels);
        Launch();
        Click("SettingsView.openBtn");
        SetToggle("PlayerSettings.leftHandedToggle", true);
        Click("SettingsView.closeBtn");
        StartSafeRun();
        Step();
    }
    Rect Visible() { return engine.camera().VisibleRect(); }
    std::vector<const gf::Widget*> ActionButtons() {
        return {Steering().openFireBtn, Steering().useShieldBtn, Steering().useBoostBtn,
                Get<LaserBtnScript>().object().GetComponent<gf::Widget>()};
    }
    /// A finger down and up at a canvas point, where the screen shows it.
    void Tap(Vec2 canvas, int finger = 0) {
        const gf::Vec3 at = engine.camera().WorldToScreenPoint({canvas.x, canvas.y, 0});
        Touch(finger, gf::TouchPhase::Began, at.x, at.y);
        Step();
        Touch(finger, gf::TouchPhase::Ended, at.x, at.y);
        Step();
    }
    static Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST_P(LeftHanded, PutsTheActionButtonsInTheBottomLeftCornerAndThePauseButtonTopLeft) {
    const Rect v = Visible();
    for (const gf::Widget* w : ActionButtons()) {
        const Rect r = w->CanvasRect();
        EXPECT_LT(r.x + r.w, v.x + v.w * 0.3f) << w->object().Name();
        EXPECT_LT(r.y, v.y + v.h * 0.5f) << w->object().Name();
    }
    // The fire button keeps as near the screen's left edge as it stood to the right one.
    EXPECT_NEAR(Steering().openFireBtn->CanvasRect().x - v.x, 1950 - (1800 + 75), 0.01f);
    const Rect pause = Manager().pauseBtn->CanvasRect();
    EXPECT_LT(pause.x, v.x + 200);
    EXPECT_GT(pause.y, v.y + v.h - 200);
    const Rect firstLife = Manager().lifesUI.front()->CanvasRect();
    EXPECT_GT(firstLife.x, v.x + v.w - 200) << "the lives in the top-right corner";
    // Everything of a button goes with it: icons, badges, cool-downs and the laser's meter.
    for (const gf::Widget* w : ActionButtons())
        for (const gf::SceneObject* part : w->object().Children())
            if (const auto* pw = part->GetComponent<gf::Widget>()) {
                EXPECT_LT(pw->CanvasRect().x, v.x + v.w * 0.3f) << part->Name();
            }
}

TEST_P(LeftHanded, ATouchOnTheFireButtonFiresAndATouchOnTheRightSteers) {
    Tap(Centre(Steering().openFireBtn->CanvasRect()));
    EXPECT_EQ(AllActive<Bullet>().size(), 2u) << "fired";
    EXPECT_EQ(Steering().inputofMove, Controls::kNoTouch) << "the button's finger does not steer";
    EXPECT_EQ(gf::Time::Scale(), 1.0f);

    // Where the fire button stood for the right hand is open field now.
    const Rect v = Visible();
    const Vec2 right{v.x + v.w - 150, v.y + 150};
    const gf::Vec3 at = engine.camera().WorldToScreenPoint({right.x, right.y, 0});
    Touch(1, gf::TouchPhase::Began, at.x, at.y);
    Step();
    EXPECT_EQ(Steering().inputofMove, 1);
    EXPECT_LT(gf::Time::Scale(), 1.0f) << "slow motion while aiming";
    Touch(1, gf::TouchPhase::Ended, at.x, at.y);
    Step();
    EXPECT_EQ(Steering().inputofMove, Controls::kNoTouch);
}

INSTANTIATE_TEST_SUITE_P(Screens, LeftHanded,
                         testing::Values(Screen{"Field1950x1080", {1950, 1080}}, Screen{"Phone2400x1080", {2400, 1080}},
                                         Screen{"Tablet1440x1080", {1440, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

using LeftHandedSwitch = ManagerFixture;

// Switched on and off again from the pause view, in the middle of a run, the interface stands
// exactly where it stood, and the fire hint points the way of the fire button each time.
TEST_F(LeftHandedSwitch, GoesBothWaysInARunAndComesBackToTheSamePlaces) {
    StartSafeRun();
    std::vector<std::pair<const gf::Widget*, Rect>> before;
    for (const auto& o : engine.scene().Objects())
        if (const auto* w = o->GetComponent<gf::Widget>()) before.push_back({w, w->CanvasRect()});
    const gf::TextLabel* pointer = nullptr;
    for (const auto& o : engine.scene().Objects())
        if (const auto* l = o->GetComponent<gf::TextLabel>(); l && l->text.find("\u2192") != std::string::npos) pointer = l;
    ASSERT_NE(pointer, nullptr);
    const std::string rightHanded = pointer->text;

    Click("GameManager.pauseBtn");
    Click("SettingsView.openBtnPause");
    SetToggle("PlayerSettings.leftHandedToggle", true);
    Step();
    EXPECT_LT(Steering().openFireBtn->CanvasRect().x, 975);
    EXPECT_EQ(pointer->text, "\u2190 TAP TO FIRE");
    SetToggle("PlayerSettings.leftHandedToggle", false);
    Step();
    EXPECT_EQ(pointer->text, rightHanded);
    for (const auto& [w, r] : before) {
        EXPECT_NEAR(w->CanvasRect().x, r.x, 1e-3f) << w->object().Name();
        EXPECT_NEAR(w->CanvasRect().y, r.y, 1e-3f) << w->object().Name();
    }
}

// The left hand's layout is read from the settings file at start, before the first frame shows.
TEST_F(LeftHandedSwitch, AStartWithTheLeftHandSavedShowsItFromTheFirstRun) {
    Click("SettingsView.openBtn");
    SetToggle("PlayerSettings.leftHandedToggle", true);
    Manager().BackToMainMenu();
    Step(2);
    StartSafeRun();
    EXPECT_LT(Steering().openFireBtn->CanvasRect().x, 975);
    EXPECT_TRUE(Get<LeftHandedLayout>().settings->values.leftHanded);
}

}  // namespace
