#include "menus/QuitNotice.h"

#include <gtest/gtest.h>

#include "game/ManagerFixture.h"
#include "platform/scene/SceneObject.h"

namespace {

class QuitNoticeTest : public ManagerFixture {
protected:
    bool Shown() { return Get<QuitNotice>().notice->ActiveInHierarchy(); }
};

// It stands exactly as long as a second press would quit: from the first press for half a second.
TEST_F(QuitNoticeTest, OnTheMenuOneBackPressShowsItForTheHalfSecondInWhichASecondQuits) {
    EXPECT_FALSE(Shown());
    BackKey();
    Step();
    EXPECT_TRUE(Shown());
    Step(29);
    EXPECT_TRUE(Shown());
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Manager().clickForCloseGame, 0) << "and no second press would quit now";
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(QuitNoticeTest, DuringARunTheBackKeyPausesAndTheNoticeStaysAway) {
    StartSafeRun();
    BackKey();
    Step();
    EXPECT_TRUE(Manager().inPause);
    EXPECT_FALSE(Shown());
}

TEST_F(QuitNoticeTest, AfterTheRunItShowsOverTheGameOverViewToo) {
    StartSafeRun();
    Manager().GameOver();
    BackKey();
    Step();
    EXPECT_TRUE(Shown());
}

}  // namespace
