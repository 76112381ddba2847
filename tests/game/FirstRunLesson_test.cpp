#include "game/FirstRunLesson.h"

#include <gtest/gtest.h>

#include "game/PlayerSettings.h"
#include "game/SettingsFile.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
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

}  // namespace
