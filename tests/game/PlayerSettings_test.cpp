/*
 * Works the settings controls in the real scene and checks that a change reaches the control's
 * twin, the thing it acts on and settings.json. Toggles and the text size are written at once,
 * while a volume waits until its slider rests or the player leaves the app. Going back to the main
 * menu rebuilds the scene, which shows whether the settings come back. Tests that need files in
 * place before the scene loads use PlayerSettingsLaunch and call Launch() themselves.
 */
#include "game/PlayerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "game/ManagerFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "support/AsNobody.h"

namespace fs = std::filesystem;

namespace {

class PlayerSettingsTest : public ManagerFixture {
protected:
    PlayerSettings& Settings() { return Get<PlayerSettings>(); }
    fs::path SettingsPath() const { return dataDir / "settings.json"; }
    // The false turns off parse exceptions: a missing, empty or broken file gives a discarded
    // value, for which is_object() is false, and the test fails on its expectations instead of
    // throwing.
    nlohmann::json OnDisk() {
        std::ifstream in(SettingsPath());
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    }
};

// SetUp has already built the scene and run a frame, so the file must exist without any action
// here.
TEST_F(PlayerSettingsTest, AFirstStartWritesTheDefaultsBesideTheProfile) {
    const nlohmann::json file = OnDisk();
    // An ASSERT, because indexing a const json that is not an object, or lacks the key, is not
    // allowed.
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["musicVolume"], 1.0);
    EXPECT_EQ(file["shake"], true);
    EXPECT_EQ(file["hintsDone"]["steering"], false);
    EXPECT_TRUE(fs::exists(ProfilePath()));
}

// A drag moves a slider every frame: the sound follows at once, the file once the slider rests.
TEST_F(PlayerSettingsTest, AVolumeSliderActsAtOnceMirrorsItsTwinAndIsSavedOnceItRests) {
    SetSlider("PlayerSettings.musicSlider", 0.4f);
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Music), 0.4f);
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Effects), 1.0f);
    EXPECT_EQ(Settings().musicSliderPause->Value(), 0.4f);
    SetSlider("PlayerSettings.musicSlider", 0.3f);
    // Ten frames without movement are still too short to count as rest, so the file keeps the
    // default of 1.0.
    Step(10);
    EXPECT_EQ(OnDisk()["musicVolume"], 1.0) << "still being dragged";
    StepSeconds(0.5);
    // The slider held 0.3f, which widens to about 0.3000000119. Equality with the double 0.3
    // therefore also shows that the file holds the short decimal.
    EXPECT_EQ(OnDisk()["musicVolume"], 0.3);
}

TEST_F(PlayerSettingsTest, AMovedSliderIsSavedAtOnceWhenThePlayerLeavesTheApp) {
    SetSlider("PlayerSettings.effectsSlider", 0.6f);
    // One frame is well short of the rest a volume normally waits for, so the save seen below must
    // come from leaving the app.
    Step();
    LeaveApp();
    Step();
    EXPECT_EQ(OnDisk()["effectsVolume"], 0.6);
}

// One toggle to work, its counterpart on the other view, and the key both share in settings.json.
// Each pair appears in both directions, so mirroring is checked from either side.
struct Switch {
    const char* name;
    const char* control;
    const char* twin;
    const char* key;
};

// WithParamInterface and not TestWithParam, because the fixture already derives from testing::Test
// and a second Test base would be ambiguous.
class SettingsSwitch : public PlayerSettingsTest, public testing::WithParamInterface<Switch> {};

TEST_P(SettingsSwitch, IsSavedAtOnceAndMirroredOnItsTwin) {
    const Switch& s = GetParam();
    auto* twin = dynamic_cast<gf::Toggle*>(gf::Ui::FindControl(s.twin));
    ASSERT_NE(twin, nullptr);
    // Controls whose names end in Pause belong to the pause view, so a run must be started and
    // paused first. The safe run keeps a collision from ending it before the click.
    if (std::string(s.control).ends_with("Pause")) {
        StartSafeRun();
        Click("GameManager.pauseBtn");
    }
    SetToggle(s.control, false);
    EXPECT_FALSE(twin->IsOn());
    // The test adds no step or wait before reading the file, unlike for the volumes.
    EXPECT_EQ(OnDisk()[s.key], false);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitch,
    testing::Values(Switch{"MenuShake", "PlayerSettings.shakeToggle", "PlayerSettings.shakeTogglePause", "shake"},
                    Switch{"MenuVibration", "PlayerSettings.vibrationToggle", "PlayerSettings.vibrationTogglePause",
                           "vibration"},
                    Switch{"PauseShake", "PlayerSettings.shakeTogglePause", "PlayerSettings.shakeToggle", "shake"},
                    Switch{"PauseVibration", "PlayerSettings.vibrationTogglePause", "PlayerSettings.vibrationToggle",
                           "vibration"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSettingsTest, TheSettingsComeBackAfterAReloadOnEveryControl) {
    SetSlider("PlayerSettings.effectsSlider", 0.2f);
    SetToggle("PlayerSettings.vibrationToggle", false);
    // The reload follows the drag directly, without the half second a resting slider is given
    // elsewhere, and the volume must survive even so.
    Manager().BackToMainMenu();
    Step(2);
    // Settings() looks the component up again on each call. A reference kept from before the
    // reload would point into the old scene.
    EXPECT_EQ(Settings().effectsSlider->Value(), 0.2f);
    EXPECT_EQ(Settings().effectsSliderPause->Value(), 0.2f);
    EXPECT_FALSE(Settings().vibrationToggle->IsOn());
    EXPECT_FALSE(Settings().vibrationTogglePause->IsOn());
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Effects), 0.2f);
}

// The settings panel's choices, made from the main menu, are written at once and come back on a
// reload (as a restart reads them) on the panel's controls and in what they act on.
TEST_F(PlayerSettingsTest, ThePanelsChoicesAreSavedAtOnceAndComeBackAfterAReload) {
    Click("SettingsView.openBtn");
    SetToggle("PlayerSettings.leftHandedToggle", true);
    // The slider's value is an index into kTextScales: 1.8 snaps to 2, which is what the file
    // stores and what picks the scale.
    SetSlider("PlayerSettings.textSizeSlider", 1.8f);
    SetToggle("PlayerSettings.reducedMotionToggle", true);
    const nlohmann::json file = OnDisk();
    EXPECT_EQ(file["leftHanded"], true);
    EXPECT_EQ(file["textSize"], 2) << "a slider of steps";
    EXPECT_EQ(file["reducedMotion"], true);
    EXPECT_EQ(gf::Ui::TextScale(), GameSettings::kTextScales[2]);

    Manager().BackToMainMenu();
    Step(2);
    EXPECT_TRUE(Settings().leftHandedToggle->IsOn());
    EXPECT_EQ(Settings().textSizeSlider->Value(), 2.0f);
    EXPECT_TRUE(Settings().reducedMotionToggle->IsOn());
    EXPECT_TRUE(Settings().values.reducedMotion);
    EXPECT_EQ(gf::Ui::TextScale(), GameSettings::kTextScales[2]);
    Click("SettingsView.openBtn");
    // The way back down matters too: step 0 must restore a scale of exactly 1.
    SetSlider("PlayerSettings.textSizeSlider", 0);
    EXPECT_EQ(gf::Ui::TextScale(), 1.0f);
    EXPECT_EQ(OnDisk()["textSize"], 0);
}

struct Muted {
    const char* name;
    const char* switchButton;
    const char* sliderControl;
    // Pointers to members, because the table is built before any scene exists. The test applies
    // them to the live PlayerSettings.
    gf::Slider* PlayerSettings::*slider;
    gf::Slider* PlayerSettings::*twin;
};

class MutedSlider : public PlayerSettingsTest, public testing::WithParamInterface<Muted> {
protected:
    /// What the frame draws of a slider: its lit part, 0 to 1.
    float DrawnValue(const gf::Slider& slider) {
        // Draw items are matched to the slider by their track rectangle, and the first match wins.
        for (const gf::DrawList::Item& item : engine.BuildDrawList().ui)
            if (const auto* s = std::get_if<gf::DrawList::Slider>(&item); s && s->track == slider.CanvasRect())
                return s->value;
        ADD_FAILURE() << slider.object().Name() << " is not drawn";
        // Outside the 0 to 1 range, so the caller's own comparison fails as well.
        return -1;
    }
};

// Muting switches the sources off, not the volume down: the volume's sliders show off meanwhile,
// keep the volume, take no touches, and come back as they were once the sound is on again.
TEST_P(MutedSlider, ShowsOffWhileMutedAndComesBackOnUnmute) {
    gf::Slider& slider = *(Settings().*GetParam().slider);
    gf::Slider& twin = *(Settings().*GetParam().twin);
    SetSlider(GetParam().sliderControl, 0.6f);
    // The same button mutes and unmutes, so the second click further down undoes this one.
    Click(GetParam().switchButton);
    Step();
    EXPECT_FALSE(slider.interactable);
    EXPECT_FALSE(twin.interactable);
    EXPECT_EQ(DrawnValue(slider), 0.0f);
    EXPECT_EQ(slider.Value(), 0.6f) << "the volume is kept for the unmute";
    const gf::Rect track = slider.CanvasRect();
    // Two units from the left end, where a slider that took the touch would drop close to 0. An
    // unchanged 0.6 shows that the touch was ignored.
    Touch(0, gf::TouchPhase::Began, track.x + 2, track.y + track.h / 2);
    Step();
    Touch(0, gf::TouchPhase::Ended, track.x + 2, track.y + track.h / 2);
    Step();
    EXPECT_EQ(slider.Value(), 0.6f) << "a touch on a slider shown off";
    Click(GetParam().switchButton);
    Step();
    EXPECT_TRUE(slider.interactable);
    EXPECT_TRUE(twin.interactable);
    EXPECT_FLOAT_EQ(DrawnValue(slider), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, MutedSlider,
    testing::Values(Muted{"Music", "GameManager.changeMusic", "PlayerSettings.musicSlider", &PlayerSettings::musicSlider,
                          &PlayerSettings::musicSliderPause},
                    Muted{"Effects", "GameManager.changeSound", "PlayerSettings.effectsSlider",
                          &PlayerSettings::effectsSlider, &PlayerSettings::effectsSliderPause}),
    [](const auto& info) { return std::string(info.param.name); });

using PlayerSettingsLaunch = ManagerLaunchFixture;

// A player from before the hints existed has runs behind them and needs no lesson.
TEST_F(PlayerSettingsLaunch, AProfileWithRunsBehindItStartsWithTheHintsDone) {
    // Written before Launch(), since the scene reads the profile as it starts. The record is the
    // only field changed from the defaults, so it alone marks the hints as done; a first start
    // leaves the steering hint undone.
    PlayerData veteran;
    veteran.pointRecord = 5000;
    WriteProfile(veteran);
    Launch();
    EXPECT_TRUE(Get<PlayerSettings>().values.steeringHintDone);
    EXPECT_TRUE(Get<PlayerSettings>().values.fireHintDone);
}

TEST_F(PlayerSettingsLaunch, AFileThatCannotBeReadIsNeverSavedOver) {
    const fs::path file = dataDir / "settings.json";
    // 0.25 differs from the default volume of 1.0, so defaults saved over the file would show. The
    // temporary stream closes at the end of the statement, before the permissions change.
    std::ofstream(file) << "{\"shake\": true, \"musicVolume\": 0.25}";
    // The directory stays open to everyone, so only the file's own permissions stand in the way.
    fs::permissions(dataDir, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    {
        AsNobody nobody;  // root passes every permission check
        Launch();
        SetToggle("PlayerSettings.shakeToggle", false);
        // Long enough for a delayed save to be tried as well as the toggle's immediate one.
        Step(60);
        EXPECT_FALSE(Get<PlayerSettings>().Writable());
    }
    // Reading must be allowed again before the test can look at what the file holds.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file)).at("musicVolume"), 0.25);
    // A file that cannot be opened may be perfectly good, so it is not set aside under another
    // name.
    EXPECT_FALSE(fs::exists(dataDir / "settings.json.unreadable"));
    // Exactly one error for the whole session, however many saves are held back; the fixture
    // clears the log when it is built.
    EXPECT_EQ(LinesContaining("settings.json", gf::Log::Level::Error), 1);
}

}  // namespace
