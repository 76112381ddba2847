#include "scene/GameStateDump.h"

#include <gtest/gtest.h>

#include "game/ManagerFixture.h"

namespace {

using GameStateDumpTest = ManagerFixture;

TEST_F(GameStateDumpTest, CarriesEveryFieldOfTheManagerByItsOwnName) {
    const nlohmann::json dump = DumpGameState();
    ASSERT_TRUE(dump.contains("GameManager"));
    const nlohmann::json& manager = dump["GameManager"];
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

TEST_F(GameStateDumpTest, FollowsTheRun) {
    StartSafeRun();
    StepSeconds(2);
    const nlohmann::json manager = DumpGameState()["GameManager"];
    EXPECT_EQ(manager["inGame"], true);
    EXPECT_EQ(manager["rewTipe"], 1);
    EXPECT_EQ(manager["timeOfGame"], Manager().timeOfGame);
    EXPECT_EQ(manager["gamePoints"], Manager().gamePoints);
    EXPECT_EQ(manager["secLbl"], "02");
    EXPECT_EQ(manager["mainView"]["active"], false);
}

}  // namespace
