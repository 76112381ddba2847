/*
 * Drives the settings controls of a running game through the manager fixtures and compares three
 * places: the controls and sound buses, the settings.json file, and the values found after a
 * reload or a new launch. Sliders and switches differ in timing: a switch reaches the file at
 * once, a slider only after it has rested or when the player leaves the app. The launch tests
 * prepare the data directory first, because the settings are read at start.
 */
#include "game/PlayerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/ManagerFixture.h"
#include "platform/audio/SoundSource.h"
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
    // Reads the file afresh on each call. With exceptions turned off, a missing or malformed file
    // gives a discarded value instead of a throw, which is why the first test asserts is_object
    // before it looks up keys.
    nlohmann::json OnDisk() {
        std::ifstream in(SettingsPath());
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    }
};

TEST_F(PlayerSettingsTest, AFirstStartWritesTheDefaultsBesideTheProfile) {
    const nlohmann::json file = OnDisk();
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
    Step(10);
    EXPECT_EQ(OnDisk()["musicVolume"], 1.0) << "still being dragged";
    StepSeconds(0.5);
    // The comparison is with the double 0.3. Widening 0.3f would give about 0.3000000119 and fail,
    // so the file has to hold the short decimal.
    EXPECT_EQ(OnDisk()["musicVolume"], 0.3);
}

TEST_F(PlayerSettingsTest, AMovedSliderIsSavedAtOnceWhenThePlayerLeavesTheApp) {
    SetSlider("PlayerSettings.effectsSlider", 0.6f);
    // One frame is too short for the slider to count as resting, as the test above shows with ten,
    // so the write checked below comes from leaving the app.
    Step();
    LeaveApp();
    Step();
    EXPECT_EQ(OnDisk()["effectsVolume"], 0.6);
}

struct Switch {
    const char* name;
    const char* control;
    const char* twin;
    const char* key;
};

class SettingsSwitch : public PlayerSettingsTest, public testing::WithParamInterface<Switch> {};

TEST_P(SettingsSwitch, IsSavedAtOnceAndMirroredOnItsTwin) {
    const Switch& s = GetParam();
    auto* twin = dynamic_cast<gf::Toggle*>(gf::Ui::FindControl(s.twin));
    ASSERT_NE(twin, nullptr);
    // The pause menu's switches are used from a paused run, so those rows start one and pause it
    // first. The control's name decides: "PlayerSettings.shakeTogglePause" takes this branch,
    // "PlayerSettings.shakeToggle" does not.
    if (std::string(s.control).ends_with("Pause")) {
        StartSafeRun();
        Click("GameManager.pauseBtn");
    }
    SetToggle(s.control, false);
    EXPECT_FALSE(twin->IsOn());
    EXPECT_EQ(OnDisk()[s.key], false);
}

// Both settings appear twice with control and twin swapped, so mirroring is checked in both
// directions.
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
    Manager().BackToMainMenu();
    Step(2);
    // Settings() looks the object up again for each check, so nothing obtained before the reload
    // is used after it.
    EXPECT_EQ(Settings().effectsSlider->Value(), 0.2f);
    EXPECT_EQ(Settings().effectsSliderPause->Value(), 0.2f);
    EXPECT_FALSE(Settings().vibrationToggle->IsOn());
    EXPECT_FALSE(Settings().vibrationTogglePause->IsOn());
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Effects), 0.2f);
}

using PlayerSettingsLaunch = ManagerLaunchFixture;

// A player from before the hints existed has runs behind them and needs no lesson.
TEST_F(PlayerSettingsLaunch, AProfileWithRunsBehindItStartsWithTheHintsDone) {
    PlayerData veteran;
    // The record is the only difference from a default profile, so it alone must mark the hints as
    // done.
    veteran.pointRecord = 5000;
    WriteProfile(veteran);
    Launch();
    EXPECT_TRUE(Get<PlayerSettings>().values.steeringHintDone);
    EXPECT_TRUE(Get<PlayerSettings>().values.fireHintDone);
}

TEST_F(PlayerSettingsLaunch, AFileThatCannotBeReadIsNeverSavedOver) {
    const fs::path file = dataDir / "settings.json";
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the permissions are taken away.
    std::ofstream(file) << "{\"shake\": true, \"musicVolume\": 0.25}";
    // The directory is opened to everyone so that only the file's own mode stands in the way once
    // the user has changed.
    fs::permissions(dataDir, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    {
        AsNobody nobody;  // root passes every permission check
        Launch();
        SetToggle("PlayerSettings.shakeToggle", false);
        // The switch would normally save at once. The extra frames give a delayed save its chance
        // to overwrite the file too.
        Step(60);
        EXPECT_FALSE(Get<PlayerSettings>().Writable());
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file)).at("musicVolume"), 0.25);
    EXPECT_FALSE(fs::exists(dataDir / "settings.json.unreadable"));
    EXPECT_EQ(LinesContaining("settings.json", gf::Log::Level::Error), 1);
}

}  // namespace
