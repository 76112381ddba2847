/*
 * Checks what the player sees during a run and at its end: the life icons, the pause button and
 * the game-over view. The life tests change the ship's or the manager's fields and then read the
 * icons' sprites; the layout test gathers the view's children and compares their rectangles on the
 * canvas.
 */
#include "scene/HudScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ManagerFixture.h"
#include "scene/CanvasRects.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace {

using Hud = ManagerFixture;

// An icon counts as full only if its sprite is the manager's own fullLife; anything else counts as
// not held.
int FullIcons(const GameManager& manager) {
    int n = 0;
    for (const gf::UiImage* icon : manager.lifesUI) n += icon->sprite == manager.fullLife ? 1 : 0;
    return n;
}

TEST_F(Hud, HasALifeIconForEveryLifeTheShipCanHold) {
    EXPECT_EQ(int(Manager().lifesUI.size()), Ship().maxLifes);
}

TEST_F(Hud, TheLifeIconsShowTheLivesHeldInOrder) {
    // Set before the run begins. A value of 2 is expected to give five full icons, so it is not
    // itself the count of lives.
    Manager().startLife = 2;
    StartSafeRun();
    EXPECT_EQ(FullIcons(Manager()), 5);
    Ship().lifes = 2;
    // The lives were written straight into the ship, so the icons have to be refreshed by hand.
    Manager().RefreshLifesUI();
    for (size_t i = 0; i < Manager().lifesUI.size(); ++i)
        EXPECT_EQ(Manager().lifesUI[i]->sprite, i < 2 ? Manager().fullLife : Manager().emptyLife) << i;
}

TEST_F(Hud, TheLivesDisplayCapsTheShipsLives) {
    // Refreshing does more than draw: a ship holding two lives too many is itself brought back to
    // maxLifes.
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

// The run's results, the offer and the way back: each inside the panel, none over another.
TEST_F(Hud, TheGameOverViewsResultsAndButtonsStandApartInsideItsPanel) {
    const gf::SceneObject* panel = nullptr;
    std::vector<const gf::SceneObject*> parts;
    for (const gf::SceneObject* child : Manager().gameOverView->Children()) {
        // Children without a widget must go first, since RectOf reads the widget unchecked; the
        // veil is left out of the layout.
        if (!child->GetComponent<gf::Widget>() || child->Name() == "Game Over Veil") continue;
        if (child->Name() == "Game Over Panel") panel = child;
        else parts.push_back(child);
    }
    ASSERT_NE(panel, nullptr);
    // With two parts to a row the twelve add up as 1 + 3 x 2 + 2 + 1 + 2. The floor also keeps the
    // checks below from passing on an empty list.
    EXPECT_GE(parts.size(), 12u) << "title, three rows of results, two marks, the level up, two buttons";
    for (const gf::SceneObject* part : parts) EXPECT_TRUE(Inside(RectOf(*part), RectOf(*panel))) << part->Name();
    ExpectApart(parts);
    // The notice that no video is ready shows below the panel, over none of it.
    EXPECT_FALSE(Overlap(RectOf(*Manager().adsNotReadyMsg->Children().front()), RectOf(*panel)));
}

}  // namespace
