/*
 * Checks the widgets' own rules by calling their methods directly, with no touches involved. Each
 * listener stores what it is told, so a test can compare the exact list of notifications as well
 * as the final value. What matters throughout is when a widget stays silent: on an unchanged
 * value, on a quiet setter, or when it cannot be used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {

class WidgetsTest : public EngineFixture {
protected:
    WidgetsTest() {
        Load([this](gf::Scene& s) {
            gf::SceneObject& t = s.CreateObject("Music");
            toggle = &t.AddComponent<gf::Toggle>(gf::Vec2{100, 50}, true);
            checkmark = &s.CreateObject("Checkmark", &t);
            // The toggle is told which object is its mark; being its child is not what the test
            // relies on.
            toggle->checkmark = checkmark;
            slider = &s.CreateObject("Speed").AddComponent<gf::Slider>(gf::Vec2{400, 40}, 0.5f, 2.0f, 1.0f);
            button = &s.CreateObject("Start").AddComponent<gf::Button>(gf::Vec2{200, 80});
        });
        toggle->AddListener([this](bool on) { toggled.push_back(on); });
        slider->AddListener([this](float v) { slid.push_back(v); });
        button->AddListener([this] { ++clicks; });
    }
    gf::Toggle* toggle = nullptr;
    gf::SceneObject* checkmark = nullptr;
    gf::Slider* slider = nullptr;
    gf::Button* button = nullptr;
    std::vector<bool> toggled;
    std::vector<float> slid;
    int clicks = 0;
};

TEST_F(WidgetsTest, AToggleFiresOnlyWhenItsValueChanges) {
    toggle->SetIsOn(true);  // already on
    EXPECT_TRUE(toggled.empty());
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(toggled, (std::vector<bool>{false, true}));
}

// The quiet setter still changes the value and the checkmark; only the listeners are skipped.
// Later calls compare with that value, so setting false again is no change.
TEST_F(WidgetsTest, SettingAToggleWithoutNotifyFiresNothingButShowsTheCheckmark) {
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checkmark->ActiveSelf());
    EXPECT_TRUE(toggled.empty());
    toggle->SetIsOn(false);  // no change from the silent value either
    EXPECT_TRUE(toggled.empty());
    toggle->SetIsOn(true);
    EXPECT_TRUE(checkmark->ActiveSelf());
    EXPECT_EQ(toggled, (std::vector<bool>{true}));
}

// The comparison comes after clamping to 0.5 .. 2: 9 becomes 2 and fires, 3 becomes 2 again and
// does not, and -1 becomes 0.5. Normalized is the place within the range: (1.25 - 0.5) / 1.5 =
// 0.5.
TEST_F(WidgetsTest, ASliderFiresOnlyWhenItsClampedValueChanges) {
    slider->SetValue(1.0f);
    EXPECT_TRUE(slid.empty());
    slider->SetValue(1.5f);
    slider->SetValue(9.0f);  // clamped to 2
    slider->SetValue(3.0f);  // clamped to 2 again: no change
    slider->SetValue(-1.0f);
    EXPECT_EQ(slid, (std::vector<float>{1.5f, 2.0f, 0.5f}));
    EXPECT_EQ(slider->Value(), 0.5f);
    slider->SetValueWithoutNotify(1.25f);
    EXPECT_EQ(slider->Value(), 1.25f);
    EXPECT_EQ(slid.size(), 3u);
    EXPECT_FLOAT_EQ(slider->Normalized(), 0.5f);
}

// The middle of the track gives 0.5 + 0.5 * 1.5 = 1.25, and points beyond either end give the
// nearest limit.
TEST_F(WidgetsTest, ASlidersTrackMapsItsWidthOntoTheRange) {
    slider->object().SetPosition({1000, 500, 0});  // the track spans x 800 .. 1200
    EXPECT_FLOAT_EQ(slider->ValueAt(800), 0.5f);
    EXPECT_FLOAT_EQ(slider->ValueAt(1000), 1.25f);
    EXPECT_FLOAT_EQ(slider->ValueAt(1200), 2.0f);
    EXPECT_FLOAT_EQ(slider->ValueAt(5000), 2.0f);
    EXPECT_FLOAT_EQ(slider->ValueAt(0), 0.5f);
}

// Each obstacle is undone before the next is tried, so every refusal has one cause. Only the first
// click reaches the listener.
TEST_F(WidgetsTest, AButtonClicksOnlyWhenInteractableOnAnActiveObject) {
    EXPECT_TRUE(button->Click());
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    button->interactable = true;
    button->object().SetActive(false);
    EXPECT_FALSE(button->Click());
    button->object().SetActive(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
}

// The outer listener adds another on each click while the listeners are being run. The one added
// by the first click runs on the second; the one added by the second is still waiting, so late is
// 1. They refer to the local variable late, so the button must not be clicked after this test's
// body.
TEST_F(WidgetsTest, AListenerAddedDuringAClickRunsFromTheNextClick) {
    int late = 0;
    button->AddListener([&] { button->AddListener([&] { ++late; }); });
    button->Click();
    EXPECT_EQ(late, 0);
    button->Click();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
