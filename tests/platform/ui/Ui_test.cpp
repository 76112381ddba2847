/*
 * Drives buttons, a toggle, a slider and pointer events with touches, as a player would. A test
 * puts touches into the next frame's input and steps the engine; the interface finds the element
 * under each finger, and the listeners write what happened to one shared log. Touches are in
 * screen coordinates, which equal field coordinates until a test widens the screen; from then on,
 * margins and anchors come into play.
 */
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/EngineCalls.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "support/EngineFixture.h"

using gf::TouchPhase;
using gf::Ui;

namespace {

/// A small interface on the 1950 x 1080 field, touched through the frame's input.
class UiTest : public EngineFixture {
protected:
    // The elements lie far apart, so each touch meets one of them: the button spans x 100 .. 300
    // and y 150 .. 250, the toggle x 550 .. 650, the slider y 580 .. 620 and the laser x 1525 ..
    // 1675.
    UiTest() {
        Load([this](gf::Scene& s) {
            gf::SceneObject& b = s.CreateObject("Fire");
            b.SetPosition({200, 200, 0});  // 200 x 100 around it
            b.AddComponent<gf::UiImage>(nullptr, gf::Vec2{200, 100});
            button = &b.AddComponent<gf::Button>(gf::Vec2{200, 100});
            // A label on the button: not a raycast target, the button still takes the press.
            s.CreateObject("Caption", &b).AddComponent<gf::TextLabel>("FIRE", 40, gf::Vec2{200, 100});

            gf::SceneObject& t = s.CreateObject("Sound");
            t.SetPosition({600, 200, 0});
            toggle = &t.AddComponent<gf::Toggle>(gf::Vec2{100, 100}, true);

            gf::SceneObject& sl = s.CreateObject("Speed");
            sl.SetPosition({1000, 600, 0});  // x 800 .. 1200
            slider = &sl.AddComponent<gf::Slider>(gf::Vec2{400, 40}, 0, 1, 0.5f);

            gf::SceneObject& hold = s.CreateObject("Laser");
            hold.SetPosition({1600, 200, 0});
            hold.AddComponent<gf::UiImage>(nullptr, gf::Vec2{150, 150});
            // PointerEvents is given no size of its own here; the image added beside it has one.
            pointer = &hold.AddComponent<gf::PointerEvents>();

            Ui::RegisterControl("Controls.openFireBtn", *button);
        });
        button->AddListener([this] { log.push_back("click"); });
        toggle->AddListener([this](bool on) { log.push_back(on ? "on" : "off"); });
        // The value is logged as a whole percentage, cut off rather than rounded, so 0.25 reads as
        // "slide 25".
        slider->AddListener([this](float v) { log.push_back("slide " + std::to_string(int(v * 100))); });
        pointer->OnDown([this] { log.push_back("down"); });
        pointer->OnUp([this] { log.push_back("up"); });
        // The touches are cleared once handed over, so they last a single frame. A finger that
        // stays down must be passed again each frame; one left out counts as lifted.
        SetInput([this](uint64_t, gf::InputFrame& in) {
            in.touches = next;
            next.clear();
        });
    }
    /// Runs one frame with these touches.
    void Touch(std::vector<gf::Touch> touches) {
        next = std::move(touches);
        Step(1);
    }
    // Press and release take a frame each. After a tap the last frame run is the one with the
    // Ended touch, which matters to checks made right after it.
    void Tap(gf::Vec2 at, int finger = 0) {
        Touch({{finger, TouchPhase::Began, at}});
        Touch({{finger, TouchPhase::Ended, at}});
    }

    gf::Button* button = nullptr;
    gf::Toggle* toggle = nullptr;
    gf::Slider* slider = nullptr;
    gf::PointerEvents* pointer = nullptr;
    std::vector<gf::Touch> next;
    std::vector<std::string> log;
};

TEST_F(UiTest, ATapOnAButtonClicksIt) {
    Tap({150, 180});
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// The caption is a child of the button with the same size, so it lies over the whole of it. It
// must let the touch through to the button.
TEST_F(UiTest, ATouchOnTheButtonsLabelStillPressesTheButton) {
    Touch({{0, TouchPhase::Began, {200, 200}}});
    EXPECT_TRUE(button->pressed);
    Touch({{0, TouchPhase::Ended, {200, 200}}});
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// Three ways to miss a click, each with its own finger: dragged off and lifted elsewhere, pressed
// elsewhere and lifted on the button, and cancelled while still over the button. The last must
// also clear the pressed state.
TEST_F(UiTest, AClickNeedsTheFingerLiftedOverTheElementItWentDownOn) {
    Touch({{0, TouchPhase::Began, {200, 200}}});
    Touch({{0, TouchPhase::Moved, {900, 900}}});
    Touch({{0, TouchPhase::Ended, {900, 900}}});
    Touch({{1, TouchPhase::Began, {900, 900}}});
    Touch({{1, TouchPhase::Ended, {200, 200}}});  // went down elsewhere
    Touch({{2, TouchPhase::Began, {200, 200}}});
    Touch({{2, TouchPhase::Canceled, {200, 200}}});  // the system took the touch away
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->pressed);
}

TEST_F(UiTest, ANotInteractableButtonTakesTheTouchButDoesNotClick) {
    button->interactable = false;
    Touch({{0, TouchPhase::Began, {200, 200}}});
    // The disabled button still counts as being under the finger, so the touch does not pass for
    // one on the empty field.
    EXPECT_TRUE(Ui::IsPointerOverElement(0));
    Touch({{0, TouchPhase::Ended, {200, 200}}});
    EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, ATapFlipsAToggleAndFiresOnce) {
    Tap({600, 200});
    EXPECT_FALSE(toggle->IsOn());
    Tap({600, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"off", "on"}));
}

// The track starts at x 800 and is 400 wide: 900 gives 0.25 and 1100 gives 0.75. Holding still and
// lifting the finger log nothing, as the value stays the same. The drag goes on after the finger
// has left the track.
TEST_F(UiTest, DraggingASliderSetsItsValueAndFiresOnlyOnChange) {
    Touch({{0, TouchPhase::Began, {900, 600}}});
    Touch({{0, TouchPhase::Stationary, {900, 600}}});
    Touch({{0, TouchPhase::Moved, {1100, 620}}});
    Touch({{0, TouchPhase::Moved, {1500, 1000}}});  // beyond the track: clamped
    Touch({{0, TouchPhase::Ended, {1500, 1000}}});
    EXPECT_EQ(log, (std::vector<std::string>{"slide 25", "slide 75", "slide 100"}));
}

TEST_F(UiTest, PointerEventsSeeDownAndUpOnTheirElement) {
    Touch({{3, TouchPhase::Began, {1600, 200}}});
    Touch({{3, TouchPhase::Moved, {100, 1000}}});
    Touch({{3, TouchPhase::Ended, {100, 1000}}});  // up wherever the finger is lifted
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

// The answer is given per finger and for the current frame only: finger 0 is over the button,
// finger 1 over nothing, and an unknown id is simply false.
TEST_F(UiTest, TellsWhichFingersAreOverAnElementThisFrame) {
    Touch({{0, TouchPhase::Began, {200, 200}}, {1, TouchPhase::Began, {975, 900}}});
    EXPECT_TRUE(Ui::IsPointerOverElement(0));
    EXPECT_FALSE(Ui::IsPointerOverElement(1)) << "empty field";
    EXPECT_FALSE(Ui::IsPointerOverElement(7)) << "a finger that is not down";
    Touch({});
    EXPECT_FALSE(Ui::IsPointerOverElement(0)) << "the finger was lifted";
}

TEST_F(UiTest, ASwitchedOffElementIsNotThere) {
    button->object().SetActive(false);
    Tap({200, 200});
    EXPECT_FALSE(Ui::IsPointerOverElement(0));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, TheTopmostElementTakesTheTouch) {
    // Drawn later means drawn on top: a panel made after the button covers it.
    gf::SceneObject& panel = scene().CreateObject("Panel");
    // The panel spans 0 .. 400 both ways and so hides the whole button. It has no listener, yet it
    // still keeps the touch from what lies beneath.
    panel.SetPosition({200, 200, 0});
    panel.AddComponent<gf::UiImage>(nullptr, gf::Vec2{400, 400});
    Tap({200, 200});
    EXPECT_TRUE(log.empty());
    // Still true in the frame in which the finger is lifted; only the frame after it would say
    // false.
    EXPECT_TRUE(Ui::IsPointerOverElement(0));
}

TEST_F(UiTest, TouchesFollowTheLetterboxOnAWiderScreen) {
    backend.SetScreenSize({2340, 1080});  // bars of 195 pixels left and right
    // The field is centred, so screen x 345 less the bar of 195 is field x 150, inside the button.
    Tap({150 + 195, 180});
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// On a screen wider than the field, an anchored element is touched where its anchor puts it, in
// the margin if it goes there, and no longer where it was laid out.
TEST_F(UiTest, AnAnchoredButtonIsTouchedWhereItsAnchorPutsIt) {
    backend.SetScreenSize({2400, 1080});
    // The image and the button are separate widgets on one object, each with its own anchor, so
    // all of them are set to keep them in the same place.
    for (const auto& c : button->object().Components())
        if (auto* w = dynamic_cast<gf::Widget*>(c.get())) w->anchor = gf::Anchor::kLeft;
    // The margin is (2400 - 1950) / 2 = 225, so this is field x 150. The anchored button now spans
    // field x -125 .. 75, and the touch misses.
    Tap({150 + 225, 180});  // where it would stand with the field
    EXPECT_TRUE(log.empty());
    Tap({150, 180});  // as far from the screen's left edge as it is laid out from the field's
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(UiTest, AStretchedVeilTakesTouchesInTheMarginsToo) {
    backend.SetScreenSize({2400, 1080});
    gf::SceneObject& v = scene().CreateObject("Veil");
    v.SetPosition({975, 540, 0});
    auto& veil = v.AddComponent<gf::UiImage>(nullptr, gf::Vec2{1950, 1080});
    // Screen points: less the margin of 225 they are field x -215 and 2165, one on either side of
    // the field's 0 .. 1950.
    const gf::Vec2 margins[] = {{10, 540}, {2390, 1075}};
    Touch({{0, TouchPhase::Began, margins[0]}, {1, TouchPhase::Began, margins[1]}});
    EXPECT_FALSE(Ui::IsPointerOverElement(0));
    EXPECT_FALSE(Ui::IsPointerOverElement(1));
    veil.anchor = gf::Anchor::kStretch;
    // The fingers are only held, not put down again: what lies under a finger is worked out anew
    // each frame, so the changed anchor shows at once.
    Touch({{0, TouchPhase::Stationary, margins[0]}, {1, TouchPhase::Stationary, margins[1]}});
    EXPECT_TRUE(Ui::IsPointerOverElement(0));
    EXPECT_TRUE(Ui::IsPointerOverElement(1));
}

TEST_F(UiTest, AnAnchoredSliderReadsTheFingerAlongItsAnchoredTrack) {
    backend.SetScreenSize({2400, 1080});
    slider->anchor = gf::Anchor::kRight;  // its track now runs from x 1025 to 1425 of the canvas
    // Screen x 1350 is canvas x 1125, and (1125 - 1025) / 400 = 0.25. Measured along the track as
    // laid out, from 800, it would read 81.
    Touch({{0, TouchPhase::Began, {1350, 600}}});
    EXPECT_EQ(log, (std::vector<std::string>{"slide 25"}));
}

// An unknown name gives null. A registered one must do so too once its object has been removed,
// which takes a frame, so that no caller is handed a dead control.
TEST_F(UiTest, ControlsAreFoundByTheirRegisteredNameUntilTheyAreGone) {
    EXPECT_EQ(Ui::FindControl("Controls.openFireBtn"), button);
    EXPECT_EQ(Ui::FindControl("Controls.nothing"), nullptr);
    gf::Destroy(button->object());
    Step(1);
    EXPECT_EQ(Ui::FindControl("Controls.openFireBtn"), nullptr);
}

// The game's own input sees the same touches, with finger id and position kept, and an empty frame
// leaves none behind from the one before.
TEST_F(UiTest, TheFramesTouchesAreTheGamesTouches) {
    Touch({{4, TouchPhase::Moved, {10, 20}}});
    ASSERT_EQ(gf::Input::TouchCount(), 1);
    EXPECT_EQ(gf::Input::Touches()[0].fingerId, 4);
    EXPECT_EQ(gf::Input::Touches()[0].position, (gf::Vec2{10, 20}));
    Touch({});
    EXPECT_EQ(gf::Input::TouchCount(), 0);
}

}  // namespace
