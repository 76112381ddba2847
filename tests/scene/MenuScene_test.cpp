/*
 * Drives the main menu through its named controls and the manager's public fields, then reads back
 * what the labels, images, sound sources and saved profile hold. ManagerFixture supplies a game
 * already started, while the damaged-record tests use ManagerLaunchFixture because their profile
 * has to be written before Launch reads it. A setting is followed from its switch to the manager,
 * on to the music, the effects or the ship, and into the file. The layout tests only compare boxes
 * on the canvas and press nothing.
 */
#include "scene/MenuScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "platform/ui/UiSystem.h"
#include "scene/CanvasRects.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"

namespace {

using MainMenu = ManagerFixture;

TEST_F(MainMenu, RegistersEveryControlUnderTheManagersFieldNames) {
    // EXPECT rather than ASSERT keeps the loop going after a miss, so a single run names each
    // control that is gone.
    for (const char* name : {"GameManager.startGame", "GameManager.rewardAdButton", "GameManager.upgradesButton",
                             "GameManager.helpButton", "GameManager.closeHelpButton", "GameManager.changeMusic",
                             "GameManager.changeSound", "GameManager.pullToggle", "GameManager.pauseBtn",
                             "GameManager.restartGameBtn", "GameManager.rewardAdButtonGameOver"})
        EXPECT_NE(gf::Ui::FindControl(name), nullptr) << name;
}

TEST_F(MainMenu, ShowsTheDefaultsProfileOnAFirstStart) {
    EXPECT_EQ(Manager().levelLbl->text, "1");
    EXPECT_EQ(Manager().pointsRecordTxt->text, "0");
    // Minutes and seconds are padded to two digits, so an empty record reads "00" and "00" where
    // the points record reads a plain "0".
    EXPECT_EQ(Manager().minRecordTxt->text, "00");
    EXPECT_EQ(Manager().secRecordTxt->text, "00");
    EXPECT_EQ(Manager().emeraldsOwnedTxt->text, "0");
    EXPECT_EQ(Manager().emeraldsRewardTxt->text, "15000");
    EXPECT_EQ(Manager().emeraldsRewardGOTxt->text, "+ 15000 emeralds");
    EXPECT_FLOAT_EQ(Manager().expBar->fillAmount, 1.0f / 1024.0f);
    EXPECT_TRUE(Manager().pullToggle->IsOn());
}

TEST_F(MainMenu, TheExperienceBarFillsWithTheExperienceOfTheLevel) {
    // The fields are written straight into the manager, so RefreshMainView has to follow to bring
    // the bar in line. At level 3, 4608 points must fill exactly half of it; a change to the
    // experience formula has to change this pair of numbers too.
    Manager().level = 3;
    Manager().experience = 4608;
    Manager().RefreshMainView();
    EXPECT_FLOAT_EQ(Manager().expBar->fillAmount, 0.5f);
    EXPECT_TRUE(Manager().expBar->object().ActiveInHierarchy());
}

TEST_F(MainMenu, AtTheTopLevelTheBarDisappearsAndTheCaptionSaysMax) {
    // The caption is kept from before the change, so the last comparison proves that reaching the
    // top level altered it and that it did not read "Exp: MAX" all along.
    const std::string caption = Manager().explbl->text;
    Manager().level = 100;
    Manager().experience = 20000000;
    Manager().RefreshMainView();
    // The bar is hidden through its parent, so the parent's own flag is checked, not the bar's.
    EXPECT_FALSE(Manager().expBar->object().Parent()->ActiveSelf());
    EXPECT_EQ(Manager().explbl->text, "Exp: MAX");
    EXPECT_NE(caption, "Exp: MAX");
    // However much experience is left over, the refresh must not carry the level past 100.
    EXPECT_EQ(Manager().level, 100);
}

TEST_F(MainMenu, TheHelpViewOpensAndCloses) {
    EXPECT_FALSE(Manager().helpViewObj->ActiveInHierarchy());
    Click("GameManager.helpButton");
    EXPECT_TRUE(Manager().helpViewObj->ActiveInHierarchy());
    Click("GameManager.closeHelpButton");
    EXPECT_FALSE(Manager().helpViewObj->ActiveInHierarchy());
}

TEST_F(MainMenu, TheMusicSwitchSilencesByObjectShowsTheSlashAndSaves) {
    gf::SoundSource& music = *Manager().musicBG;
    ASSERT_TRUE(music.object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().mutedMusicImg->object().ActiveInHierarchy());
    // The count is taken relative to this moment, so the check further down holds however often
    // the music started before. Exactly one more play is expected: two would mean that both the
    // switch and the object's return to active had started it.
    const int plays = music.PlayCount();

    Click("GameManager.changeMusic");
    EXPECT_FALSE(Manager().musicOn);
    EXPECT_FALSE(music.object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mutedMusicImg->object().ActiveInHierarchy());
    // The profile is asserted before it is dereferenced, so a failed save ends the test here.
    ASSERT_TRUE(SavedProfile());
    EXPECT_FALSE(SavedProfile()->musicOn);

    // Switched on again, the music starts by itself.
    Click("GameManager.changeMusic");
    EXPECT_TRUE(Manager().musicOn);
    EXPECT_TRUE(music.object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().mutedMusicImg->object().ActiveInHierarchy());
    EXPECT_EQ(music.PlayCount(), plays + 1);
    EXPECT_TRUE(SavedProfile()->musicOn);
}

TEST_F(MainMenu, TheSoundSwitchSilencesEveryEffectSource) {
    // With an empty list the loops below would pass without checking a single source.
    ASSERT_FALSE(Manager().allSFX.empty());
    Click("GameManager.changeSound");
    EXPECT_FALSE(Manager().soundOn);
    for (gf::SoundSource* source : Manager().allSFX)
        EXPECT_FALSE(source->object().ActiveInHierarchy()) << source->object().Name();
    EXPECT_TRUE(Manager().mutedSoundImg->object().ActiveInHierarchy());
    // The music is not an effect.
    EXPECT_TRUE(Manager().musicBG->object().ActiveInHierarchy());
    // Silencing a sound never switches off the ship that makes it.
    EXPECT_TRUE(Ship().object().ActiveInHierarchy());
    EXPECT_FALSE(SavedProfile()->soundOn);

    Click("GameManager.changeSound");
    for (gf::SoundSource* source : Manager().allSFX) EXPECT_TRUE(source->object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().mutedSoundImg->object().ActiveInHierarchy());
}

TEST_F(MainMenu, TheSteeringToggleCarriesTheModeToTheShipAndTheProfile) {
    // No Step stands between the change and the checks, so the toggle's own handler must carry the
    // mode to the ship, the manager and the file at once.
    Manager().pullToggle->SetIsOn(false);
    EXPECT_FALSE(Steering().pullMovement);
    EXPECT_FALSE(Manager().pullMovement);
    ASSERT_TRUE(SavedProfile());
    EXPECT_FALSE(SavedProfile()->pullMovement);

    Manager().pullToggle->SetIsOn(true);
    EXPECT_TRUE(Steering().pullMovement);
    EXPECT_TRUE(SavedProfile()->pullMovement);
}

TEST_F(MainMenu, TheSpeedSettingReachesTheFileWithTheNextSave) {
    Manager().SetPlayerSpeed(4.0f);
    EXPECT_EQ(Steering().movementSpeed, 4.0f);
    EXPECT_EQ(Manager().GetPlayerSpeed(), 4.0f);
    // The ship and the manager already use 4.0 here while the file still holds 2.5. Setting the
    // speed must not save by itself; SavePlayer below is what writes it.
    EXPECT_EQ(SavedProfile()->speedMovement, 2.5f);
    Manager().SavePlayer();
    EXPECT_EQ(SavedProfile()->speedMovement, 4.0f);
}

TEST_F(MainMenu, SavedSettingsComeBackAfterAReload) {
    Click("GameManager.changeMusic");
    Click("GameManager.changeSound");
    Manager().pullToggle->SetIsOn(false);
    Manager().BackToMainMenu();
    // The scene is replaced during these steps. Manager() and Steering() are called afresh
    // afterwards, since a reference taken before the reload would point into the old scene.
    Step(2);
    EXPECT_FALSE(Manager().musicOn);
    EXPECT_FALSE(Manager().soundOn);
    EXPECT_FALSE(Manager().pullMovement);
    EXPECT_FALSE(Manager().musicBG->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mutedSoundImg->object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().pullToggle->IsOn());
    EXPECT_FALSE(Steering().pullMovement);
}

TEST_F(MainMenu, TheRunsControlsStayOutOfSightAndReachUntilARunStarts) {
    gf::SceneObject& fire = Steering().openFireBtn->object();
    EXPECT_FALSE(Manager().pauseBtn->object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().pointsIndicator->object().ActiveInHierarchy());
    EXPECT_FALSE(fire.ActiveInHierarchy());
    // Click reports whether the button took the press, and a hidden one must refuse it even when
    // called directly, past the hit test.
    EXPECT_FALSE(Manager().pauseBtn->Click());
    // The help button shares the corner with the fire button: only the menu's own answers there.
    const gf::Vec3 help = Manager().helpButton->object().Position();
    EXPECT_EQ(&engine.ui().HitTest({help.x, help.y})->object(), &Manager().helpButton->object());

    Click("GameManager.startGame");
    EXPECT_TRUE(Manager().pauseBtn->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().pointsIndicator->object().ActiveInHierarchy());
    // The reference was taken before the click, so this also relies on a run showing the objects
    // that already exist instead of building new ones.
    EXPECT_TRUE(fire.ActiveInHierarchy());
}

TEST_F(MainMenu, StartingARunHidesTheMenu) {
    Click("GameManager.startGame");
    EXPECT_FALSE(Manager().mainView->ActiveInHierarchy());
}

// The settings along the bottom of the menu: the sound buttons with their volumes, the steering,
// shake and vibration switches with their names, the help button; clear of the ads' notice.
TEST_F(MainMenu, TheSettingsAlongTheBottomStandApartOnTheCanvas) {
    const gf::Rect canvas{0, 0, 1950, 1080};
    std::vector<const gf::SceneObject*> row;
    // The row is chosen by place, not by name, so a control added along the bottom is checked
    // without touching this test. A box counts when its top edge lies under 200: one at y 100 with
    // height 80 ends at 180 and is taken, one at y 130 ends at 210 and is not.
    for (const gf::SceneObject* child : Manager().mainView->Children())
        if (child->GetComponent<gf::Widget>() && RectOf(*child).y + RectOf(*child).h < 200) row.push_back(child);
    // A minimum guards against a row that has moved up and left the checks below nothing to
    // compare.
    EXPECT_GE(row.size(), 12u);
    for (const gf::SceneObject* part : row) EXPECT_TRUE(Inside(ReachOf(*part), canvas)) << part->Name();
    // The notice that no video is ready shows just above them, between the cards.
    row.push_back(Manager().adsNotReadyMsg->Children().front());
    ExpectApart(row);
}

// The help view's title, its close button and every topic's picture, heading and line: each
// inside the panel, none over another, a topic for each thing the player meets.
TEST_F(MainMenu, TheHelpViewsTopicsStandApartInsideItsPanel) {
    const gf::SceneObject* panel = nullptr;
    std::vector<const gf::SceneObject*> parts;
    int headings = 0;
    for (const gf::SceneObject* child : Manager().helpViewObj->Children()) {
        // The boxes are read while the view is still closed. The veil is left out, so it may cover
        // the panel and the parts without counting as an overlap.
        if (!child->GetComponent<gf::Widget>() || child->Name() == "Help Veil") continue;
        if (child->Name() == "Help Panel") panel = child;
        else parts.push_back(child);
        // Headings are recognised by the end of their object's name, so a new topic needs that
        // suffix, and the number expected below has to grow with it.
        if (child->Name().ends_with(" Heading")) ++headings;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(headings, 14) << "steering and its two modes, fire, shield, boost, the laser and its meter, "
                               "asteroids, gray ones, power-ups, emeralds, enemy ships, lives, pause";
    for (const gf::SceneObject* part : parts) EXPECT_TRUE(Inside(RectOf(*part), RectOf(*panel))) << part->Name();
    ExpectApart(parts);
    // Each line stays on one line in its box, shrinking rather than running into the next row.
    for (const gf::SceneObject* part : parts) {
        // Pictures and other parts without a label give null here and are passed over; the title
        // is exempt by name.
        const auto* label = part->GetComponent<gf::TextLabel>();
        if (label && part->Name() != "Help Title") {
            EXPECT_TRUE(label->shrinkToFit) << part->Name();
        }
    }
}

// One damaged record; the name becomes the end of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct BrokenRecord {
    const char* name;
    float timeRecord;
};

class MainMenuBrokenRecord : public ManagerLaunchFixture, public testing::WithParamInterface<BrokenRecord> {};

// A damaged or foreign profile's time record is no count of time: the menu shows none.
TEST_P(MainMenuBrokenRecord, ShowsAsNoTimeAtAll) {
    // Only the time record is damaged; the other fields keep their defaults.
    PlayerData broken;
    broken.timeRecord = GetParam().timeRecord;
    WriteProfile(broken);
    Launch();
    // Split plainly into minutes and seconds, -125 would give -2 and -5. NaN and infinity cannot
    // be converted to an integer with a defined result, and NaN also slips past a test for "less
    // than zero", so each needs to be caught before the split.
    EXPECT_EQ(Manager().minRecordTxt->text, "00");
    EXPECT_EQ(Manager().secRecordTxt->text, "00");
}

INSTANTIATE_TEST_SUITE_P(Records, MainMenuBrokenRecord,
                         testing::Values(BrokenRecord{"NotANumber", std::numeric_limits<float>::quiet_NaN()},
                                         BrokenRecord{"Negative", -125},
                                         BrokenRecord{"MinusInfinity", -std::numeric_limits<float>::infinity()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
