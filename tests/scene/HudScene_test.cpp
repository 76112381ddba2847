#include "scene/HudScene.h"

#include <gtest/gtest.h>

#include "game/ManagerFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace {

using Hud = ManagerFixture;

int FullIcons(const GameManager& manager) {
    int n = 0;
    for (const gf::UiImage* icon : manager.lifesUI) n += icon->sprite == manager.fullLife ? 1 : 0;
    return n;
}

TEST_F(Hud, HasALifeIconForEveryLifeTheShipCanHold) {
    EXPECT_EQ(int(Manager().lifesUI.size()), Ship().maxLifes);
}

TEST_F(Hud, TheLifeIconsShowTheLivesHeldInOrder) {
    Manager().startLife = 2;
    StartSafeRun();
    EXPECT_EQ(FullIcons(Manager()), 5);
    Ship().lifes = 2;
    Manager().RefreshLifesUI();
    for (size_t i = 0; i < Manager().lifesUI.size(); ++i)
        EXPECT_EQ(Manager().lifesUI[i]->sprite, i < 2 ? Manager().fullLife : Manager().emptyLife) << i;
}

TEST_F(Hud, TheLivesDisplayCapsTheShipsLives) {
    Ship().lifes = Ship().maxLifes + 2;
    Manager().RefreshLifesUI();
    EXPECT_EQ(Ship().lifes, Ship().maxLifes);
    EXPECT_EQ(FullIcons(Manager()), Ship().maxLifes);
}

TEST_F(Hud, ThePauseButtonFreezesTheRun) {
    StartSafeRun();
    Click("GameManager.pauseBtn");
    EXPECT_TRUE(Manager().inPause);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
}

TEST_F(Hud, TheGameOverViewOffersTheRewardAndTheWayBack) {
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
    Manager().gameOverView->SetActive(true);
    EXPECT_EQ(Manager().emeraldsRewardGOTxt->text, "+ 15000 emeralds");
    EXPECT_TRUE(Manager().rewardAdButtonGameOver->interactable);

    Click("GameManager.restartGameBtn");
    Step();  // the scene reloads at the end of the frame
    Step();
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
}

}  // namespace
