#include "menus/QuitNotice.h"

#include <gtest/gtest.h>

#include "game/ManagerFixture.h"
#include "scene/CanvasRects.h"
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

// Over an open view the key closes the view: "press again to quit" would not be true there.
TEST_F(QuitNoticeTest, ItStaysAwayWhileAViewIsOpenOverTheMenu) {
    BackKey();
    Step();
    ASSERT_TRUE(Shown());
    Click("GameManager.upgradesButton");
    Step();
    EXPECT_FALSE(Shown());
}

// It shows over the bare main menu and over the game-over view: over neither view's title.
TEST_F(QuitNoticeTest, ItStandsClearOfTheTitlesWhereItShows) {
    const gf::Rect notice = RectOf(*Get<QuitNotice>().notice);
    for (const char* title : {"Title", "Game Over Title"}) {
        const gf::SceneObject* o = nullptr;
        for (const auto& object : engine.scene().Objects())
            if (object->Name() == title) o = object.get();
        ASSERT_NE(o, nullptr) << title;
        EXPECT_FALSE(Overlap(notice, RectOf(*o))) << title;
    }
}

}  // namespace
