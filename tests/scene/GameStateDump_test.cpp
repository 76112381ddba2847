/*
 * Checks that DumpGameState reports the live game as JSON, grouped by component name and then by
 * field name. Two cases look only for the presence of names; the others drive the game through
 * clicks, toggles, sliders and steps, then compare the values. A dump is a snapshot, so a case
 * takes a new one after each change it wants to see.
 */
#include "scene/GameStateDump.h"

#include <gtest/gtest.h>

#include "ads/RewardedAdsManager.h"
#include "game/ManagerFixture.h"

namespace {

using GameStateDumpTest = ManagerFixture;

TEST_F(GameStateDumpTest, CarriesEveryFieldOfTheManagerByItsOwnName) {
    const nlohmann::json dump = DumpGameState();
    // The dump is const, and indexing a const JSON object by an absent key is not allowed, so
    // presence is asserted before the group is read.
    ASSERT_TRUE(dump.contains("GameManager"));
    const nlohmann::json& manager = dump["GameManager"];
    // EXPECT inside the loop lets one run name every absent field instead of stopping at the
    // first.
    for (const char* name : {
             // run and menu flow
             "clickForCloseGame", "player", "playerControls", "generator", "adsTemplate", "adsManager",
             "adsNotReadyMsg", "defaultPlayerPosition", "rewTipe", "pointsAtSec", "difficultMolt", "inGame",
             "inPause", "gamePoints", "enemyIngame", "enemySpawned", "minsLbl", "secLbl", "timeOfGame",
             "pointsIndicator", "emeraldsInGameTxt", "pauseBtn", "gameOverView", "restartGameBtn",
             "rewardAdButtonGameOver", "startGame", "rewardAdButton", "upgradesButton", "helpButton",
             "closeHelpButton", "changeMusic", "changeSound", "pullToggle", "pauseView", "mainView", "upgradesView",
             // progression
             "level", "experience", "experienceForLevelUp", "emeralds", "pointRecord", "timeRecord",
             "experienceMolti", "emeraldsForAd",
             // the rest of the profile
             "boostAmmount", "shieldsAmmount", "startLife", "slowTimeLvl", "shieldLvl", "boostLvl", "movementLvl",
             "laser", "missili", "wtf", "musicOn", "soundOn", "pullMovement",
             // main menu, HUD and sounds
             "emptyLife", "fullLife", "lifesUI", "expBar", "explbl", "levelLbl", "pointsRecordTxt", "minRecordTxt",
             "secRecordTxt", "emeraldsOwnedTxt", "emeraldsRewardTxt", "emeraldsRewardGOTxt", "mutedMusicImg",
             "mutedMusicImgPause", "mutedSoundImg", "mutedSoundImgPause", "musicBG", "allSFX", "laserSound",
             "soundLaserOn", "asteroidExpSound", "dropSound", "helpViewObj"})
        EXPECT_TRUE(manager.contains(name)) << name;
}

TEST_F(GameStateDumpTest, CarriesTheShopAndThePauseViewByTheirFieldNames) {
    const nlohmann::json dump = DumpGameState();
    ASSERT_TRUE(dump.contains("UpgradesView"));
    for (const char* name :
         {"active", "backBtn", "buyBtn", "upgradesButtons", "selectionBg", "selectedUpgrade", "boostCost", "shieldCost",
          "lifeCost", "lvlImgsLifes", "txtCostLifes", "slowMotionCost", "lvlImgsSlowMotion", "txtCostSlowMotion",
          "shieldDurationCost", "lvlImgShieldDuration", "txtCostShieldDuration", "boostDurationCost",
          "lvlImgBoostDuration", "txtCostBoostDuration", "movementCost", "lvlImgMovement", "txtCostMovement",
          "txtBoostQuantity", "txtShieldQuantity", "txtLaserCost", "emptyLvl", "fullLvl", "laserObjs"})
        EXPECT_TRUE(dump["UpgradesView"].contains(name)) << name;
    ASSERT_TRUE(dump.contains("PauseView"));
    for (const char* name : {"active", "resumeBtn", "backToMainMenuBtn", "immortalTestTog", "movementSlider",
                             "changeMusic", "changeSound", "pullToggle"})
        EXPECT_TRUE(dump["PauseView"].contains(name)) << name;
    EXPECT_TRUE(dump["Player"].contains("coll"));
}

TEST_F(GameStateDumpTest, FollowsTheShop) {
    // Enough for one purchase: the item at index 4 costs 14750 and leaves 15250, while its next
    // level costs 59000, four times as much.
    Manager().emeralds = 30000;
    Click("GameManager.upgradesButton");
    Click("UpgradesView.upgradesButtons[4]");
    Click("UpgradesView.buyBtn");
    const nlohmann::json shop = DumpGameState()["UpgradesView"];
    EXPECT_EQ(shop["active"], true);
    EXPECT_EQ(shop["selectedUpgrade"], 4);
    // Still true after the purchase, although the 15250 left do not cover the next 59000.
    EXPECT_EQ(shop["buyBtn"]["interactable"], true);
    EXPECT_EQ(shop["shieldDurationCost"], 59000);
    EXPECT_EQ(shop["txtCostShieldDuration"], "59000");
    // One level bought fills the first mark and leaves the second empty.
    EXPECT_EQ(shop["lvlImgShieldDuration"][0], "full");
    EXPECT_EQ(shop["lvlImgShieldDuration"][1], "empty");
    EXPECT_EQ(shop["upgradesButtons"].size(), 8u);
    // Taken from a fresh dump of the manager, which holds the emeralds; the shop's group holds the
    // prices.
    EXPECT_EQ(DumpGameState()["GameManager"]["emeralds"], 30000 - 14750);
}

TEST_F(GameStateDumpTest, FollowsThePause) {
    StartSafeRun();
    // The pause view has its group while it is closed too, with "active" telling the two states
    // apart.
    EXPECT_EQ(DumpGameState()["PauseView"]["active"], false);
    Click("GameManager.pauseBtn");
    SetToggle("PauseView.immortalTestTog", true);
    SetSlider("PauseView.movementSlider", 3);
    const nlohmann::json dump = DumpGameState();
    EXPECT_EQ(dump["PauseView"]["active"], true);
    EXPECT_EQ(dump["PauseView"]["immortalTestTog"], true);
    EXPECT_EQ(dump["PauseView"]["movementSlider"]["value"], 3.0f);
    // The test toggle set above shows in another group: turning immortality on leaves the player's
    // collider disabled.
    EXPECT_EQ(dump["Player"]["coll"]["enabled"], false);
}

TEST_F(GameStateDumpTest, ShowsTheLatestAdManagerAndWhetherItsAdIsLoaded) {
    Step();  // the ad manager's start-up
    // After a single step the ad manager is there to be dumped, but its ad has not finished
    // loading.
    EXPECT_EQ(DumpGameState()["RewardedAdsManager"]["rewardedAd"]["loaded"], false);
    // Gives the load time to end, so the same field can be seen going from false to true.
    StepSeconds(2);
    const nlohmann::json ads = DumpGameState()["RewardedAdsManager"];
    EXPECT_EQ(ads["APP_ID"], Manager().adsManager.Get()->APP_ID);
    EXPECT_EQ(ads["ID_VIDEO"], Manager().adsManager.Get()->ID_VIDEO);
    EXPECT_EQ(ads["rewardedAd"]["loaded"], true);
}

TEST_F(GameStateDumpTest, FollowsTheRun) {
    // Starts the run and lets two seconds pass, so the clock label reads "02", padded to two
    // digits.
    StartSafeRun();
    StepSeconds(2);
    const nlohmann::json manager = DumpGameState()["GameManager"];
    EXPECT_EQ(manager["inGame"], true);
    EXPECT_EQ(manager["rewTipe"], GameManager::kRunReward);
    // Nothing steps between the dump and this read, so the running clock can be compared for exact
    // equality.
    EXPECT_EQ(manager["timeOfGame"], Manager().timeOfGame);
    EXPECT_EQ(manager["gamePoints"], Manager().gamePoints);
    EXPECT_EQ(manager["secLbl"], "02");
    EXPECT_EQ(manager["mainView"]["active"], false);
}

}  // namespace
