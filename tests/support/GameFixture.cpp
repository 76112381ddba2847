/*
 * Drives the game scene for tests from outside. The constructor points the file layer at the
 * test's own directory and hooks queued input into the engine, Start() seeds and loads the scene,
 * and Step() runs frames. Touches and app events wait in pending_ for a frame, while the control
 * helpers act on the widget at once.
 */
#include "support/GameFixture.h"

#include "platform/files/Files.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "scene/GameScene.h"

GameFixture::GameFixture() {
    gf::Files::SetPersistentDataPath(dataDir.string());
    engine.SetInputSource([this](uint64_t, gf::InputFrame& frame) {
        for (const gf::Touch& t : pending_.touches) frame.touches.push_back(t);
        frame.backKey = frame.backKey || pending_.backKey;
        frame.appLeft = frame.appLeft || pending_.appLeft;
        frame.appReturned = frame.appReturned || pending_.appReturned;
        // Emptied after delivery so that input arrives once: Step(3) gives a queued touch to its
        // first frame only.
        pending_ = {};
    });
}

void GameFixture::Start() {
    // Seeding comes before loading, so numbers drawn while the scene is built repeat too.
    gf::Random::Seed(seed);
    engine.LoadScene(BuildGameScene);
}

void GameFixture::Step(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
}

void GameFixture::Click(const std::string& control) {
    // A control of another type casts to null, so it fails like an unknown name.
    auto* button = dynamic_cast<gf::Button*>(gf::Ui::FindControl(control));
    ASSERT_NE(button, nullptr) << "no button named " << control;
    EXPECT_TRUE(button->Click()) << control << " is not clickable now";
}

void GameFixture::SetToggle(const std::string& control, bool on) {
    auto* toggle = dynamic_cast<gf::Toggle*>(gf::Ui::FindControl(control));
    ASSERT_NE(toggle, nullptr) << "no toggle named " << control;
    ASSERT_TRUE(toggle->interactable && toggle->IsActiveAndEnabled()) << control << " is out of reach now";
    toggle->SetIsOn(on);
}

void GameFixture::SetSlider(const std::string& control, float value) {
    auto* slider = dynamic_cast<gf::Slider*>(gf::Ui::FindControl(control));
    ASSERT_NE(slider, nullptr) << "no slider named " << control;
    ASSERT_TRUE(slider->interactable && slider->IsActiveAndEnabled()) << control << " is out of reach now";
    slider->SetValue(value);
}
