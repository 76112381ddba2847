/*
 * Checks the controls that the ui builder functions put into a scene: their settings, their child
 * objects and which of them takes a tap. Each test builds its controls into the fixture's empty
 * scene and then reads the returned component. Taps are not played as touches: TappedAt asks the
 * UI system's hit test which object lies at a point, and button clicks go straight to Click.
 */
#include "scene/UiBuilders.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace {

class UiBuildersTest : public EngineFixture {
protected:
    // The scene starts with nothing in it, so a hit test meets only the controls that the test
    // itself built.
    UiBuildersTest() { Load([](gf::Scene&) {}); }
    /// The control a tap at a canvas point would press, or nullptr.
    gf::SceneObject* TappedAt(gf::Vec2 at) {
        gf::Widget* hit = engine.ui().HitTest(at);
        return hit ? &hit->object() : nullptr;
    }
};

TEST_F(UiBuildersTest, AButtonsBackgroundTakesTheTapThroughItsCaptionAndDecoration) {
    gf::Button& button = ui::Button(scene(), {.name = "Start", .pos = {500, 500}, .size = {200, 100},
                                              .caption = "START", .captionSize = 80});
    ui::Image(scene(), {.name = "Icon", .parent = &button.object(), .pos = {500, 500}, .size = {50, 50},
                        .raycastTarget = false});
    // The button is centred on (500, 500) and 200 by 100, so it spans 400 to 600 across and 450 to
    // 550 up. The first point lies under both caption and icon, the second just inside a corner,
    // and the third 5 units past the right side.
    EXPECT_EQ(TappedAt({500, 500}), &button.object());
    EXPECT_EQ(TappedAt({595, 545}), &button.object());
    EXPECT_EQ(TappedAt({605, 500}), nullptr);

    // The builder makes the caption before the test adds the icon, so the caption is child 0.
    ASSERT_EQ(button.object().Children().size(), 2u);
    const auto* caption = button.object().Children()[0]->GetComponent<gf::TextLabel>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "START");
    EXPECT_EQ(caption->fontSize, 80);
    EXPECT_EQ(caption->size, (gf::Vec2{200, 100}));
    EXPECT_EQ(caption->object().Name(), "Start Label");
}

TEST_F(UiBuildersTest, AButtonThatIsNotInteractableIgnoresClicks) {
    int clicks = 0;
    gf::Button& live = ui::Button(scene(), {.name = "Live"});
    gf::Button& dead = ui::Button(scene(), {.name = "Dead", .interactable = false});
    live.AddListener([&] { ++clicks; });
    dead.AddListener([&] { ++clicks; });
    EXPECT_TRUE(live.Click());
    EXPECT_FALSE(dead.Click());
    // Both listeners raise the same counter, so a total of one leaves no room for the dead
    // button's.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiBuildersTest, AnImageCarriesItsFillAndTint) {
    gf::UiImage& bar = ui::Image(scene(), {.name = "Bar", .size = {500, 36}, .color = gf::Color::Hex(0xFF0000, 0.5f),
                                           .fillMethod = gf::UiImage::Fill::Horizontal, .fillAmount = 0.25f});
    EXPECT_EQ(bar.color, gf::Color::Hex(0xFF0000, 0.5f));
    EXPECT_EQ(bar.fillMethod, gf::UiImage::Fill::Horizontal);
    EXPECT_EQ(bar.fillAmount, 0.25f);
    // The test passes no raycastTarget, so this is the default; a decoration has to turn it off,
    // as the icon above does.
    EXPECT_TRUE(bar.raycastTarget);
}

class UiToggleStart : public UiBuildersTest, public testing::WithParamInterface<bool> {};

TEST_P(UiToggleStart, ShowsItsCheckmarkOnlyWhileOnAndTellsNoListener) {
    gf::Toggle& toggle = ui::Toggle(scene(), {.name = "Pull", .pos = {300, 300}, .size = {120, 60},
                                              .isOn = GetParam()});
    int changes = 0;
    // The listener joins once the toggle has its starting state, so the single change counted at
    // the end belongs to SetIsOn.
    toggle.AddListener([&](bool) { ++changes; });
    ASSERT_NE(toggle.checkmark, nullptr);
    EXPECT_EQ(toggle.IsOn(), GetParam());
    EXPECT_EQ(toggle.checkmark->ActiveSelf(), GetParam());
    // The checkmark lies over the switch but the switch takes the tap.
    EXPECT_EQ(TappedAt({300, 300}), &toggle.object());
    // Over the two instances this flips the toggle both ways, on to off and off to on.
    toggle.SetIsOn(!GetParam());
    EXPECT_EQ(toggle.checkmark->ActiveSelf(), !GetParam());
    EXPECT_EQ(changes, 1);
}
INSTANTIATE_TEST_SUITE_P(OnAndOff, UiToggleStart, testing::Bool(), [](const auto& info) {
    return info.param ? std::string("On") : std::string("Off");
});

TEST_F(UiBuildersTest, ASliderWearsTheLitFillAndHandleOverItsTrack) {
    gf::Slider& slider = ui::Slider(scene(), {.name = "Speed", .pos = {1000, 600}, .size = {400, 40}, .minValue = 1,
                                              .maxValue = 5, .value = 2.5f});
    EXPECT_EQ(slider.minValue, 1);
    EXPECT_EQ(slider.maxValue, 5);
    // A value between whole numbers shows that the start value is not rounded.
    EXPECT_EQ(slider.Value(), 2.5f);
    ASSERT_NE(slider.fillSprite, nullptr);
    ASSERT_NE(slider.handleSprite, nullptr);
    EXPECT_NE(slider.fillSprite->image, nullptr);
    EXPECT_NE(slider.handleSprite->image, nullptr);
    EXPECT_EQ(TappedAt({1000, 600}), &slider.object());
}

}  // namespace
