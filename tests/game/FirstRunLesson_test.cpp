#include "game/FirstRunLesson.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/PlayerSettings.h"
#include "menus/UpgradesView.h"
#include "game/SettingsFile.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "scene/CanvasRects.h"
#include "ship/LaserBtnScript.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;

namespace {

// An open stretch of the field, clear of the in-run buttons and of the hints themselves.
constexpr float kOpenX = 1200, kOpenY = 500;

class FirstRunLessonTest : public ShipFixture {
protected:
    FirstRunLesson& Lesson() { return Get<FirstRunLesson>(); }
    static bool Shown(const gf::GroupAlpha* hint) { return hint->object().ActiveInHierarchy() && hint->alpha > 0; }
    bool SteeringShown() { return Shown(Lesson().steeringHint); }
    bool FireShown() { return Shown(Lesson().fireHint); }
    GameSettings Saved() { return SettingsFile::Load().settings; }
};

TEST_F(FirstRunLessonTest, TheSteeringHintFadesInOnAFirstRunAndNotOnTheMenu) {
    Step(30);
    EXPECT_FALSE(SteeringShown()) << "the menu is up";
    StartRun();
    EXPECT_LT(Lesson().steeringHint->alpha, 0.2f) << "it fades in";
    StepSeconds(0.5);
    EXPECT_EQ(Lesson().steeringHint->alpha, 1.0f);
    EXPECT_FALSE(FireShown()) << "one hint at a time";
}

TEST_F(FirstRunLessonTest, AGlideEndsTheSteeringHintForGoodThenTheFireHintUntilAShot) {
    StartRun();
    StepSeconds(0.5);
    Tap(kOpenX, kOpenY);
    EXPECT_TRUE(Saved().steeringHintDone);
    StepSeconds(0.5);
    EXPECT_FALSE(SteeringShown());
    EXPECT_FALSE(Lesson().steeringHint->object().ActiveSelf()) << "switched off once faded";
    StepSeconds(0.5);
    EXPECT_TRUE(FireShown());

    Settle();
    Click("Controls.openFireBtn");
    Step();
    EXPECT_TRUE(Saved().fireHintDone);
    StepSeconds(0.5);
    EXPECT_FALSE(FireShown());

    // Never back: the next run starts from a fresh scene and the file.
    Manager().BackToMainMenu();
    Step(2);
    StartRun();
    StepSeconds(1);
    EXPECT_FALSE(SteeringShown());
    EXPECT_FALSE(FireShown());
}

// A finger lifted over a button leaves the aim open (no glide), and a tap on fire in slow motion
// fires nothing: neither has taught anything yet.
TEST_F(FirstRunLessonTest, WhatDoesNotSteerOrFireLeavesTheHintsUp) {
    StartRun();
    const gf::Vec3 pause = Manager().pauseBtn->object().Position();
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    Click("Controls.openFireBtn");
    Touch(0, TouchPhase::Ended, pause.x, pause.y);
    Step(2);
    EXPECT_FALSE(Get<PlayerSettings>().values.steeringHintDone);
    EXPECT_FALSE(Get<PlayerSettings>().values.fireHintDone);
    StepSeconds(0.5);
    EXPECT_TRUE(SteeringShown());
}

TEST_F(FirstRunLessonTest, TheHintsGoWhileThePauseViewIsUp) {
    StartRun();
    StepSeconds(0.5);
    Click("GameManager.pauseBtn");
    StepSeconds(0.5);
    EXPECT_FALSE(SteeringShown());
    EXPECT_FALSE(Get<PlayerSettings>().values.steeringHintDone) << "gone for now, not for good";
}

const gf::SceneObject& Named(const gf::Scene& scene, const std::string& name) {
    for (const auto& o : scene.Objects())
        if (o->Name() == name) return *o;
    ADD_FAILURE() << "no object " << name;
    std::abort();
}

gf::Vec2 Centre(const gf::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Once the laser is bought its button stands between the hint and the fire button: the hint's
// glow stays on the fire button, on a phone's screen as on the field's, and on no other button.
TEST_F(FirstRunLessonTest, WithTheLaserOwnedTheFireHintMarksTheFireButtonAndNoOther) {
    Manager().laser = 1;
    Manager().upgradesView->RefreshUI();  // as the purchase does
    Get<PlayerSettings>().values.steeringHintDone = true;
    StartRun();
    StepSeconds(0.5);
    ASSERT_TRUE(FireShown());
    ASSERT_TRUE(Get<LaserBtnScript>().object().ActiveInHierarchy());
    // The arrow would run along the row into the laser's button: the headline drops it.
    EXPECT_EQ(Lesson().fireHeadline->text, "TAP TO FIRE");

    for (const gf::Vec2 screen : {gf::Vec2{1950, 1080}, gf::Vec2{2400, 1080}}) {
        backend.SetScreenSize(screen);
        Step();
        const gf::Rect ring = Lesson().fireRing->CanvasRect();
        const gf::Rect fire = Steering().openFireBtn->CanvasRect();
        EXPECT_TRUE(Lesson().fireRing->object().ActiveInHierarchy());
        EXPECT_NEAR(Centre(ring).x, Centre(fire).x, 0.01f) << screen.x;
        EXPECT_NEAR(Centre(ring).y, Centre(fire).y, 0.01f) << screen.x;
        EXPECT_TRUE(Inside(fire, ring)) << screen.x;
        for (const gf::Widget* other : {static_cast<const gf::Widget*>(Get<LaserBtnScript>().object().GetComponent<gf::UiImage>()),
                                        static_cast<const gf::Widget*>(Steering().useShieldBtn),
                                        static_cast<const gf::Widget*>(Steering().useBoostBtn)})
            EXPECT_FALSE(ring.Contains(Centre(other->CanvasRect()))) << other->object().Name() << " at " << screen.x;
    }
}

// Without the laser nothing stands on the row between the hint and the fire button: the arrow
// points straight at it.
TEST_F(FirstRunLessonTest, WithoutTheLaserTheHeadlinesArrowPointsAlongAClearRow) {
    Get<PlayerSettings>().values.steeringHintDone = true;
    StartRun();
    StepSeconds(0.5);
    ASSERT_TRUE(FireShown());
    EXPECT_EQ(Lesson().fireHeadline->text, "TAP TO FIRE \u2192");
    const gf::Rect hint = Named(engine.scene(), "Fire Hint Panel").GetComponent<gf::Widget>()->CanvasRect();
    const gf::Rect fire = Steering().openFireBtn->CanvasRect();
    const float row = Lesson().fireHeadline->CanvasRect().y + Lesson().fireHeadline->CanvasRect().h / 2;
    EXPECT_GT(row, fire.y);
    EXPECT_LT(row, fire.y + fire.h) << "the arrow's row meets the fire button";
    EXPECT_LT(hint.x + hint.w, fire.x) << "from its left";
    // The shield and boost buttons stand above that row, clear of it.
    for (const gf::Button* other : {Steering().useShieldBtn, Steering().useBoostBtn})
        EXPECT_GT(other->CanvasRect().y, row) << other->object().Name();
}

// Wherever the layout puts the fire button, the glow goes with it.
TEST_F(FirstRunLessonTest, TheFireHintsGlowFollowsTheFireButton) {
    Get<PlayerSettings>().values.steeringHintDone = true;
    StartRun();
    gf::Button& fire = *Steering().openFireBtn;
    fire.object().SetPosition({300, 150, 0});
    fire.anchor = gf::Anchor::kBottomLeft;
    Step();
    EXPECT_EQ(Lesson().fireRing->object().Position(), fire.object().Position());
    EXPECT_EQ(Lesson().fireRing->anchor, fire.anchor);
}

}  // namespace
