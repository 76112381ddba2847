/*
 * Drives the ship's steering and guns with scripted touches, one frame at a time, and checks the
 * ship's position, the time scale, the aiming indicator and the finger being followed. A finger
 * going down slows time and shows the indicator; lifting it away from the interface starts the
 * glide and restores time. With pullMovement on, the ship goes to the finger's point; with it off,
 * the drag works as a slingshot and sends the ship the opposite way. Further fixtures repeat the
 * steering on other screen sizes, where pixels and field units differ, and the last tests cover
 * firing and the bullets' collisions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/CollisionLayers.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "scene/Layers.h"
#include "ship/Bullet.h"
#include "ship/FollowWorld.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;
using gf::Vec3;

namespace {

// One frame at 60 per second, the slack allowed to a glide, which can only be seen to end on a
// frame.
constexpr float kFrame = 1.0f / 60.0f;

// An open stretch of the field, clear of the in-run buttons.
constexpr float kOpenX = 1200, kOpenY = 700;

// Starts every test inside a run, because touches and the fire button are ignored outside one.
// Tests for that case clear inGame themselves.
class ControlsTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        StartRun();
    }
    FollowWorld& Indicator() { return *Steering().indicator; }
};

TEST_F(ControlsTest, PullTapGlidesToTheTappedPoint) {
    ASSERT_TRUE(Steering().pullMovement);
    Tap(kOpenX, kOpenY);
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, kOpenX);
    EXPECT_FLOAT_EQ(ShipPosition().y, kOpenY);
    // 99 stands for no finger being followed; while one is, the field holds that finger's id.
    EXPECT_EQ(Steering().inputofMove, 99);
    EXPECT_FALSE(Indicator().object().ActiveSelf());
    EXPECT_EQ(Indicator().GetOffset(), Vec3{});
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

TEST_F(ControlsTest, PullFingerDownSlowsTimeAndPutsTheIndicatorUnderIt) {
    const Vec3 ship = ShipPosition();
    // An id other than 0 shows that the finger's own id is stored, not its place in the list of
    // touches.
    Touch(3, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    EXPECT_EQ(Steering().inputofMove, 3);
    EXPECT_EQ(Steering().pressedPoint, (Vec3{kOpenX, kOpenY, 0}));
    // In pull mode finalPoint is the way from the ship to the finger, not a position on the field:
    // pressedPoint holds that.
    EXPECT_EQ(Steering().finalPoint, (Vec3{kOpenX - ship.x, kOpenY - ship.y, 0}));
    EXPECT_TRUE(Indicator().object().ActiveSelf());
    // The indicator is only switched on in the frame of the press, so its position is read after a
    // second frame with the finger held.
    Touch(3, TouchPhase::Stationary, kOpenX, kOpenY);
    Step();
    EXPECT_FLOAT_EQ(Indicator().object().Position().x, kOpenX);
    EXPECT_FLOAT_EQ(Indicator().object().Position().y, kOpenY);
    EXPECT_FLOAT_EQ(gf::Time::Scale(), 0.475f);
    EXPECT_EQ(ShipPosition(), ship);  // no glide before the finger is lifted
}

TEST_F(ControlsTest, SlingshotDragLeftSendsTheTargetRight) {
    Steering().pullMovement = false;
    // The expected distance below rests on this factor, so a changed default fails here rather
    // than as a puzzling position.
    ASSERT_FLOAT_EQ(Steering().movementSpeed, 2.5f);
    const Vec3 ship = ShipPosition();
    Drag(0, {{900, 500}, {850, 500}, {800, 500}});
    // Press point minus current point, times movementSpeed: (900 - 800) * 2.5 = 250 to the right.
    EXPECT_EQ(Steering().finalPoint, (Vec3{250, 0, 0}));
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, ship.x + 250);
    EXPECT_FLOAT_EQ(ShipPosition().y, ship.y);
}

// With no drag the slingshot's offset is zero, so the target is the ship itself. In pull mode the
// same tap would send the ship to the tapped point.
TEST_F(ControlsTest, SlingshotTapWithoutMovementStaysOnTheShip) {
    Steering().pullMovement = false;
    const Vec3 ship = ShipPosition();
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    EXPECT_EQ(Indicator().GetOffset(), Vec3{});
    Touch(0, TouchPhase::Ended, kOpenX, kOpenY);
    Step();
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, ship.x);
    EXPECT_FLOAT_EQ(ShipPosition().y, ship.y);
}

// A script (or a replay) may put a finger down and lift it in one frame, the very frame that
// first switches the indicator on, before the indicator has had a frame of its own.
TEST_F(ControlsTest, ATapThatBeginsAndEndsInOneFrameGlidesAsATapOverTwo) {
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Touch(0, TouchPhase::Ended, kOpenX, kOpenY);
    // Both phases are handled in this single frame, so the release must find everything the press
    // has just set up.
    Step();
    EXPECT_EQ(Steering().inputofMove, 99);
    EXPECT_FALSE(Indicator().object().ActiveSelf());
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, kOpenX);
    EXPECT_FLOAT_EQ(ShipPosition().y, kOpenY);
}

struct EdgeCase {
    const char* name;
    float tapX, tapY;
    float targetX, targetY;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EdgeCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class EdgePullIn : public ControlsTest, public testing::WithParamInterface<EdgeCase> {};

// A target exactly on an edge already counts as off the field. Each axis is corrected by itself: a
// tap at (1000, 1080) ends at (1000, 1030), with x untouched. The pull-in line is not a limit for
// targets on the field, so x 1930.5 stays although the right edge pulls in to 1875.
TEST_P(EdgePullIn, TargetAtOrBeyondAnEdgeIsPulledIn) {
    const EdgeCase& c = GetParam();
    Tap(c.tapX, c.tapY);
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, c.targetX);
    EXPECT_FLOAT_EQ(ShipPosition().y, c.targetY);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgePullIn,
                         testing::Values(EdgeCase{"Right", 1950, 600, 1875, 600}, EdgeCase{"Left", 0, 600, 40, 600},
                                         EdgeCase{"Top", 1000, 1080, 1000, 1030},
                                         EdgeCase{"Bottom", 1000, 0, 1000, 52},
                                         // vx 0.99: on the field, so left where it stands
                                         EdgeCase{"JustInsideRight", 1930.5f, 600, 1930.5f, 600},
                                         // inside 40..1875 is not required of a target on the field
                                         EdgeCase{"NearLeft", 10, 600, 10, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SlingshotBeyondTheRightEdgeIsPulledIn) {
    Steering().pullMovement = false;
    const Vec3 ship = ShipPosition();
    Drag(0, {{1000, 500}, {300, 500}});  // 700 px left: 1750 units right, off the field
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, 1875);
    EXPECT_FLOAT_EQ(ShipPosition().y, ship.y);
}

// Both values fall evenly with the level: the time scale is 0.5 - 0.025 * level and the glide
// lasts 0.6 - 0.05 * level seconds. Level 4 gives 0.4 for both.
struct LevelRow {
    int level;
    float timeScale;
    float glideSeconds;
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << "level " << r.level; }

class ValuesByLevel : public ControlsTest, public testing::WithParamInterface<LevelRow> {};

TEST_P(ValuesByLevel, SlowMotionAndGlideFollowTheUpgrades) {
    const LevelRow& row = GetParam();
    // Set before the finger goes down, because the slowdown is applied in the frame of the press.
    Manager().slowTimeLvl = row.level;
    Manager().movementLvl = row.level;
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    EXPECT_FLOAT_EQ(gf::Time::Scale(), row.timeScale);

    Touch(0, TouchPhase::Ended, kOpenX, kOpenY);
    Step();
    // The glide's first step takes the game time of the frame it started in.
    const double start = gf::Time::GameNow() - gf::Time::GameDelta();
    while (gf::Tween::IsTweening(Ship().object())) Step();
    const double glide = gf::Time::GameNow() - start;
    // The glide is seen to end on the first frame at or after its nominal time, so it may run over
    // by less than one frame: at level 1, from 0.55 up to about 0.567 seconds. The small allowance
    // below absorbs rounding.
    EXPECT_GE(glide, row.glideSeconds - 1e-4);
    EXPECT_LT(glide, row.glideSeconds + kFrame);
}

INSTANTIATE_TEST_SUITE_P(Levels, ValuesByLevel,
                         testing::Values(LevelRow{1, 0.475f, 0.55f}, LevelRow{2, 0.45f, 0.5f},
                                         LevelRow{3, 0.425f, 0.45f}, LevelRow{4, 0.4f, 0.4f},
                                         LevelRow{5, 0.375f, 0.35f}, LevelRow{6, 0.35f, 0.3f},
                                         LevelRow{7, 0.325f, 0.25f}, LevelRow{8, 0.3f, 0.2f},
                                         LevelRow{9, 0.275f, 0.15f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A release over the interface does not complete the aim: the ship is not sent off, time stays
// slow and the indicator stays up. Letting go of the finger and ending the aim are separate steps
// here, the first taking a frame without touches and the second a new tap in the open.
TEST_F(ControlsTest, LiftingOverAButtonLeavesSlowMotionOn) {
    const gf::Vec3 fire = Steering().openFireBtn->object().Position();
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    Touch(0, TouchPhase::Moved, fire.x, fire.y);
    Step();
    Touch(0, TouchPhase::Ended, fire.x, fire.y);
    Step();
    EXPECT_FLOAT_EQ(gf::Time::Scale(), 0.475f);
    EXPECT_TRUE(Indicator().object().ActiveSelf());
    Step();  // a frame without touches lets go of the finger
    EXPECT_EQ(Steering().inputofMove, 99);
    EXPECT_FLOAT_EQ(gf::Time::Scale(), 0.475f);
    // The overlay follows the time scale, not the finger, so it is still up after the finger has
    // been let go.
    EXPECT_TRUE(Steering().openFireCantUse->object().ActiveSelf());

    Tap(kOpenX, kOpenY);  // the next touch outside the interface completes the cycle
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Indicator().object().ActiveSelf());
}

// A cancelled touch neither starts the glide nor restores time, unlike one that ended. Even the
// finger's id is kept through that frame and goes only with the next one, which has no touches.
TEST_F(ControlsTest, ACancelledTouchLeavesTheAimOpen) {
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    Touch(0, TouchPhase::Canceled, kOpenX, kOpenY);
    Step();
    EXPECT_FLOAT_EQ(gf::Time::Scale(), 0.475f);
    EXPECT_TRUE(Indicator().object().ActiveSelf());
    EXPECT_FALSE(gf::Tween::IsTweening(Ship().object()));
    EXPECT_EQ(Steering().inputofMove, 0);
    Step();
    EXPECT_EQ(Steering().inputofMove, 99);
}

TEST_F(ControlsTest, TheFireOverlayStandsStillWhileControlsIsDisabled) {
    ASSERT_FALSE(Steering().openFireCantUse->object().ActiveSelf());
    Steering().SetEnabled(false);  // as a boost does, which also speeds time up
    // A scale of 3 is no slow motion, yet the overlay appears as soon as Controls runs again. The
    // disabled stretch therefore shows that the overlay is updated by Controls' own frame and by
    // nothing else.
    gf::Time::SetScale(3);
    Step();
    EXPECT_FALSE(Steering().openFireCantUse->object().ActiveSelf());
    Steering().SetEnabled(true);
    Step();
    EXPECT_TRUE(Steering().openFireCantUse->object().ActiveSelf());
}

// The finger that went down last is the one followed, even while the earlier one is still held.
// Only its release may start the glide.
TEST_F(ControlsTest, ANewFingerTakesTheSteeringOver) {
    Touch(0, TouchPhase::Began, 600, 600);
    Step();
    Touch(0, TouchPhase::Stationary, 600, 600);
    Touch(1, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    EXPECT_EQ(Steering().inputofMove, 1);
    // The old finger's release is not the tracked one's: nothing glides.
    Touch(0, TouchPhase::Ended, 600, 600);
    Touch(1, TouchPhase::Stationary, kOpenX, kOpenY);
    Step();
    EXPECT_EQ(Steering().inputofMove, 1);
    EXPECT_FALSE(gf::Tween::IsTweening(Ship().object()));
    Touch(1, TouchPhase::Ended, kOpenX, kOpenY);
    Step();
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, kOpenX);
}

// Touches are handled in the order they are listed, and a move by a finger that is not followed
// stops the handling for that frame. The followed finger's own move behind it is then lost until a
// later frame.
TEST_F(ControlsTest, AnotherFingerMovingFirstEndsTheFramesHandling) {
    Touch(1, TouchPhase::Began, 600, 600);
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    // Both fingers went down in one frame and the one listed last was taken, which makes finger 1
    // the stranger in the next frame.
    ASSERT_EQ(Steering().inputofMove, 0);
    const Vec3 before = Steering().finalPoint;
    Touch(1, TouchPhase::Moved, 650, 650);           // listed first, not tracked
    Touch(0, TouchPhase::Moved, kOpenX + 100, kOpenY);  // never looked at this frame
    Step();
    EXPECT_EQ(Steering().finalPoint, before);
    // Still the point of the press: the 100 pixel move never arrived.
    EXPECT_EQ(Steering().moveToPoint, (Vec3{kOpenX, kOpenY, 0}));
}

TEST_F(ControlsTest, TouchesOutsideARunDoNothing) {
    // Cleared after StartRun, so the scene is fully set up and only the flag holds the touches
    // back.
    Manager().inGame = false;
    const Vec3 ship = ShipPosition();
    Tap(kOpenX, kOpenY);
    Settle();
    EXPECT_EQ(ShipPosition(), ship);
    EXPECT_EQ(Steering().inputofMove, 99);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

// Here the run is on and only the component is off, so this covers a different gate from the test
// above.
TEST_F(ControlsTest, ADisabledControlsReadsNoTouch) {
    Steering().SetEnabled(false);
    const Vec3 ship = ShipPosition();
    Tap(kOpenX, kOpenY);
    Settle();
    EXPECT_EQ(ShipPosition(), ship);
}

// Screens of other sizes: the field is letterboxed into them, and a tap must still land where
// the finger was.
struct ScreenCase {
    const char* name;
    gf::Vec2 pixels;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.pixels.x << " x " << c.pixels.y; }

class OtherScreen : public ShipFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        // The size is set before the fixture's own set-up, so whatever is built there meets this
        // screen from the start.
        backend.SetScreenSize(GetParam().pixels);
        ShipFixture::SetUp();
        StartRun();
    }
    // Lets a test name its points in field units on every screen and still hand real pixels to
    // Touch, Tap and Drag.
    gf::Vec3 ScreenOf(gf::Vec3 world) { return engine.camera().WorldToScreenPoint(world); }
};

TEST_P(OtherScreen, PullTapLandsUnderTheFinger) {
    const Vec3 finger = ScreenOf({kOpenX, kOpenY, 0});
    Tap(finger.x, finger.y);
    Settle();
    // A tolerance instead of float equality, because the point goes from field to pixels and back,
    // which can cost a little precision.
    EXPECT_NEAR(ShipPosition().x, kOpenX, 0.01f);
    EXPECT_NEAR(ShipPosition().y, kOpenY, 0.01f);
}

TEST_P(OtherScreen, PullIndicatorStandsUnderTheFinger) {
    const Vec3 finger = ScreenOf({kOpenX, kOpenY, 0});
    Touch(0, TouchPhase::Began, finger.x, finger.y);
    Step();
    Touch(0, TouchPhase::Stationary, finger.x, finger.y);
    Step();
    const Vec3 shown = ScreenOf(Steering().indicator->object().Position());
    EXPECT_NEAR(shown.x, finger.x, 0.01f);
    EXPECT_NEAR(shown.y, finger.y, 0.01f);
}

// The drag has to be converted to field units before the factor of 2.5 is applied. On the 975 x
// 540 screen these 100 units are only 50 pixels, yet the ship must still move 250.
TEST_P(OtherScreen, SlingshotDragCountsInFieldUnits) {
    Steering().pullMovement = false;
    const Vec3 ship = ShipPosition();
    const Vec3 from = ScreenOf({900, 500, 0}), to = ScreenOf({800, 500, 0});
    Drag(0, {{from.x, from.y}, {to.x, to.y}});
    Settle();
    EXPECT_NEAR(ShipPosition().x, ship.x + 250, 0.01f);
    EXPECT_NEAR(ShipPosition().y, ship.y, 0.01f);
}

TEST_P(OtherScreen, EdgesAreTheFieldsEdges) {
    // The field's right edge, not the window's: the bars beside it are off the field.
    const Vec3 edge = ScreenOf({1950, 600, 0});
    Tap(edge.x, edge.y);
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, 1875);
}

INSTANTIATE_TEST_SUITE_P(Screens, OtherScreen,
                         testing::Values(ScreenCase{"Phone2400x1080", {2400, 1080}},
                                         ScreenCase{"Tablet1280x800", {1280, 800}},
                                         ScreenCase{"Small975x540", {975, 540}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen wider or taller than the field shows margins beyond its edges that are not the
// field: a finger there stands for a point beyond the edge, and the glide is pulled in as from
// the edge itself.
struct MarginCase {
    const char* name;
    gf::Vec2 pixels;
    // In screen pixels, while the target below is in field units.
    gf::Vec2 finger;
    gf::Vec2 target;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }

// Unlike OtherScreen, whose points lie on the field or its edge, the fingers here are placed
// directly in pixels outside it.
class Margins : public ShipFixture, public testing::WithParamInterface<MarginCase> {
protected:
    void SetUp() override {
        backend.SetScreenSize(GetParam().pixels);
        ShipFixture::SetUp();
        StartRun();
    }
};

TEST_P(Margins, APullTapInAMarginGlidesToTheEdgesPullIn) {
    const MarginCase& c = GetParam();
    Tap(c.finger.x, c.finger.y);
    Settle();
    EXPECT_NEAR(ShipPosition().x, c.target.x, 0.01f);
    EXPECT_NEAR(ShipPosition().y, c.target.y, 0.01f);
}

// The aim follows the finger beyond the edge; the indicator's picture stays on the field, where
// the glide will be pulled in.
TEST_P(Margins, TheAimFollowsAFingerIntoAMarginAndItsPictureStaysOnTheField) {
    const MarginCase& c = GetParam();
    Touch(0, TouchPhase::Began, c.finger.x, c.finger.y);
    Step();
    Touch(0, TouchPhase::Stationary, c.finger.x, c.finger.y);
    Step();
    ASSERT_TRUE(Steering().indicator->object().ActiveSelf());
    // The position is turned back into pixels, since the finger was given in pixels and has no
    // counterpart on the field.
    const Vec3 aim = engine.camera().WorldToScreenPoint(Steering().indicator->object().Position());
    EXPECT_NEAR(aim.x, c.finger.x, 0.01f);
    EXPECT_NEAR(aim.y, c.finger.y, 0.01f);
    // The picture is a child with a rectangle of its own, so it can be held back while the
    // indicator's object goes past the edge. The limits below are the field's size.
    const gf::Rect picture = Steering().indicator->object().GetComponentInChildren<gf::UiImage>()->CanvasRect();
    EXPECT_GE(picture.x, 0);
    EXPECT_GE(picture.y, 0);
    EXPECT_LE(picture.x + picture.w, 1950);
    EXPECT_LE(picture.y + picture.h, 1080);
}

// At 2400 x 1080 the field fills the height at one pixel per unit and leaves 450 pixels of margin
// across. At 1440 x 1080 the width sets the scale, and about 282 pixels are left above and below.
// In the corner case only x is off the field: y 1075 is still on it and is kept, although a finger
// above the top edge would be pulled in to 1030.
INSTANTIATE_TEST_SUITE_P(
    Screens, Margins,
    testing::Values(MarginCase{"PhoneRight", {2400, 1080}, {2350, 600}, {1875, 600}},
                    MarginCase{"PhoneLeft", {2400, 1080}, {100, 600}, {40, 600}},
                    MarginCase{"WideNearTheTopRightCorner", {2560, 1080}, {2550, 1075}, {1875, 1075}},
                    // 720 pixels across a 1440 x 1080 tablet are the field's middle, x 975.
                    MarginCase{"TabletTop", {1440, 1080}, {720, 1060}, {975, 1030}},
                    MarginCase{"TabletBottom", {1440, 1080}, {720, 20}, {975, 52}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldScreen, ConversionsAreExactOnTheFieldsOwnSize) {
    // On a 1950 x 1080 screen the camera leaves pixels as they are, so the plain worked values hold.
    gf::Camera cam;
    cam.SetScreenSize({1950, 1080});
    // Fractions are included so that rounding to whole pixels would show. Both directions are
    // compared exactly, without a tolerance.
    for (float x : {0.0f, 1.0f, 320.5f, 1930.5f, 1950.0f}) {
        EXPECT_EQ(cam.ScreenToWorldPoint({x, 77, 0}).x, x);
        EXPECT_EQ(cam.WorldToScreenPoint({x, 77, 0}).x, x);
    }
}

TEST_F(ControlsTest, FireSendsTwoBulletsAndOneSound) {
    Click("Controls.openFireBtn");
    const auto bullets = AllActive<Bullet>();
    ASSERT_EQ(bullets.size(), 2u);
    int plays = 0;
    // Summed over all the sources, so the test holds whichever of them is played.
    for (gf::SoundSource* s : Steering().laserSound) plays += s->PlayCount();
    EXPECT_EQ(plays, 1);
    const gf::SceneObject* guns[] = {Steering().gunLeft, Steering().gunRight};
    // Bullet i is paired with gun i, so this relies on AllActive listing the left gun's bullet
    // first. The sideways offset may reach 70 units either way, while the height must match the
    // gun's exactly.
    for (int i = 0; i < 2; ++i) {
        const Vec3 gun = guns[i]->Position(), at = bullets[size_t(i)]->object().Position();
        EXPECT_LE(std::abs(at.x - gun.x), 70.0f);
        EXPECT_EQ(at.y, gun.y);
        EXPECT_EQ(bullets[size_t(i)]->object().Layer(), layers::kPlayerBullet);
    }
    EXPECT_NE(bullets[0]->object().Position().x - guns[0]->Position().x,
              bullets[1]->object().Position().x - guns[1]->Position().x);  // each gun draws its own offset
}

TEST_F(ControlsTest, FireDoesNothingInSlowMotion) {
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    // The overlay trails the time scale by a frame, so the finger is held for one more before it
    // is expected to be up.
    Touch(0, TouchPhase::Stationary, kOpenX, kOpenY);
    Step();
    EXPECT_TRUE(Steering().openFireCantUse->object().ActiveSelf());
    Click("Controls.openFireBtn");
    EXPECT_TRUE(AllActive<Bullet>().empty());
    // The blocked click must be silent too, not just without bullets.
    EXPECT_EQ(Steering().laserSound[0]->PlayCount(), 0);

    Touch(0, TouchPhase::Ended, kOpenX, kOpenY);
    Step();
    Step();  // the overlay follows the time scale of the frame after the release
    EXPECT_FALSE(Steering().openFireCantUse->object().ActiveSelf());
    Click("Controls.openFireBtn");
    EXPECT_EQ(AllActive<Bullet>().size(), 2u);
}

TEST_F(ControlsTest, OfTwoGunSoundsOnlyTheFirstEverPlays) {
    gf::SoundSource& first = *Steering().laserSound[0];
    gf::SceneObject& holder = engine.scene().CreateObject("Second Gun Sound");
    gf::SoundSource& second = holder.AddComponent<gf::SoundSource>(first.clip);
    // Added after the run has started, so the list has to be read at each shot for this source to
    // have any chance of playing.
    Steering().laserSound.push_back(&second);
    // If the source were picked evenly at random, twenty shots would miss the second one about
    // once in a million runs.
    for (int i = 0; i < 20; ++i) Click("Controls.openFireBtn");
    EXPECT_EQ(first.PlayCount(), 20);
    EXPECT_EQ(second.PlayCount(), 0);
}

// The button itself can still be clicked; it is the handler that has to refuse the shot.
TEST_F(ControlsTest, FireDoesNothingOutsideARun) {
    Manager().inGame = false;
    Click("Controls.openFireBtn");
    EXPECT_TRUE(AllActive<Bullet>().empty());
}

// The run's end clears the steering: no indicator is left over the wreck as it drifts away.
TEST_F(ControlsTest, TheIndicatorGoesWhenTheShipIsDestroyedMidAim) {
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    ASSERT_TRUE(Indicator().object().ActiveSelf());
    // With a single life left, one strike is enough to end the run while the finger is still down.
    Ship().lifes = 1;
    StrikeShip();
    ASSERT_TRUE(Ship().gameOver);
    EXPECT_FALSE(Indicator().object().ActiveSelf());
    EXPECT_EQ(Indicator().GetOffset(), Vec3{});
    EXPECT_EQ(Steering().inputofMove, 99);
}

}  // namespace

namespace {

class OwnBullets : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        // Called after ShipFixture::SetUp so that this matrix has the last word on which layers
        // meet.
        SetUpLayers();  // the scene's own layer matrix, not the fixture's narrowed one
        StartRun();
    }
};

TEST_F(OwnBullets, PassThroughTheShip) {
    // Spawned right on the ship, so the two overlap from the first frame. A handle is kept rather
    // than a reference, because a bullet used up by a hit would leave the reference dangling,
    // while the handle can still be asked whether its object exists.
    const gf::ObjectHandle bullet = Steering().weapons[0].Spawn(ShipPosition()).Handle();
    Step(3);
    // A run starts with three lives, so an unchanged count means that the bullet did no damage.
    EXPECT_EQ(Ship().lifes, 3);
    EXPECT_TRUE(bullet.IsValid());
}

}  // namespace
