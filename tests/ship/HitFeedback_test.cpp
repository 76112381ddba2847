/*
 * Strikes the ship and reads back the flash at the screen's edges, the camera's shift and the
 * count of vibration pulses that follow. The base fixture starts a run before the test body, so a
 * test can go straight to the strike and then step the engine until the effects have settled. Two
 * parameterized suites build on it: one sets the shake and vibration switches in every
 * combination, the other turns on reduced motion and hits a ship that has lives to spare or is on
 * its last one.
 */
#include "ship/HitFeedback.h"

#include <gtest/gtest.h>

#include <string>

#include "game/PlayerSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/UiImage.h"
#include "ship/ShipFixture.h"

namespace {

class HitFeedbackTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        StartRun();
    }
    HitFeedback& Feedback() { return Get<HitFeedback>(); }
    // An active image with an alpha of 0 shows nothing, so both conditions must hold for a visible
    // flash.
    bool EdgesFlash() { return Feedback().edgeFlash->object().ActiveInHierarchy() && Feedback().edgeFlash->color.a > 0; }
    gf::Vec2 Shift() { return engine.camera().WorldShift(); }
    int Buzzes() { return backend.Vibrations().pulses; }
    /// The frames in which the world stood shifted, over the next `frames`.
    int ShiftedFrames(int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            // The shift is read before the step, so the frame the test already stands in counts as
            // the first of `frames`.
            n += Shift() != gf::Vec2{};
            Step();
        }
        return n;
    }
};

TEST_F(HitFeedbackTest, AHitFlashesTheEdgesShakesTheFieldAndBuzzesOnceThenAllSettles) {
    StrikeShip();
    EXPECT_TRUE(EdgesFlash());
    EXPECT_NE(Shift(), gf::Vec2{});
    EXPECT_LE(std::abs(Shift().x), Feedback().shakeDistance);
    EXPECT_EQ(Buzzes(), 1);
    EXPECT_FALSE(Feedback().blastFlash->object().ActiveInHierarchy()) << "only for the last life";
    StepSeconds(0.5);
    EXPECT_FALSE(EdgesFlash());
    EXPECT_EQ(Shift(), gf::Vec2{});
    EXPECT_EQ(Buzzes(), 1);
}

TEST_F(HitFeedbackTest, ALifeGainedIsNoHit) {
    // A gain changes `lifes` just as a hit does; the step after it gives the feedback a frame in
    // which to react.
    Ship().AddLifes(1);
    Step();
    EXPECT_FALSE(EdgesFlash());
    EXPECT_EQ(Buzzes(), 0);
}

struct Switches {
    const char* name;
    bool shake, vibration;
};

class HitFeedbackSwitches : public HitFeedbackTest, public testing::WithParamInterface<Switches> {};

TEST_P(HitFeedbackSwitches, TheShakeAndTheBuzzEachFollowTheirSwitchTheFlashAlwaysShows) {
    Get<PlayerSettings>().shakeToggle->SetIsOn(GetParam().shake);
    Get<PlayerSettings>().vibrationToggle->SetIsOn(GetParam().vibration);
    StrikeShip();
    EXPECT_TRUE(EdgesFlash());
    EXPECT_EQ(Buzzes(), GetParam().vibration ? 1 : 0);
    EXPECT_EQ(ShiftedFrames(30) > 0, GetParam().shake);
}

// The two mixed sets tell the switches apart: with NoShake the buzz must still come, so a toggle
// tied to the other effect would fail there.
INSTANTIATE_TEST_SUITE_P(Settings, HitFeedbackSwitches,
                         testing::Values(Switches{"Both", true, true}, Switches{"NoShake", false, true},
                                         Switches{"NoBuzz", true, false}, Switches{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reduced motion takes away what shakes or lights up the whole screen; what a hit sounds and
// feels like, the ship's sparks, blink and explosion stay.
class HitFeedbackReducedMotion : public HitFeedbackTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HitFeedbackTest::SetUp();
        Get<PlayerSettings>().reducedMotionToggle->SetIsOn(true);
        // This must follow the base set-up, because starting the run gives the ship its own count
        // of lives and would overwrite the value.
        Ship().lifes = GetParam();
    }
};

TEST_P(HitFeedbackReducedMotion, AHitNeitherShakesNorFlashesYetSoundsBuzzesAndSparks) {
    const int hitSounds = Ship().hitSound->PlayCount();
    StrikeShip();
    if (Ship().gameOver) {
        EXPECT_TRUE(Ship().explosion->IsPlaying());
        EXPECT_FALSE(Feedback().blast->IsPlaying()) << "the white core of the blast lights the screen up";
    } else {
        bool sparks = false;
        for (const auto& o : engine.scene().Objects()) sparks |= o->Name() == "Hit Sparks" && o->ActiveInHierarchy();
        EXPECT_TRUE(sparks);
    }
    int flashed = 0;
    // Forty frames are two thirds of a second. The check comes before the step, so a flash already
    // lit by the strike is counted too.
    for (int i = 0; i < 40; ++i) {
        flashed += EdgesFlash() || Feedback().blastFlash->object().ActiveInHierarchy();
        Step();
    }
    EXPECT_EQ(flashed, 0);
    EXPECT_EQ(ShiftedFrames(30), 0);
    EXPECT_EQ(Buzzes(), 1);
    EXPECT_EQ(Ship().hitSound->PlayCount(), hitSounds + 1);
}

INSTANTIATE_TEST_SUITE_P(Hits, HitFeedbackReducedMotion, testing::Values(3, 1),
                         [](const auto& info) { return std::string(info.param == 1 ? "TheLastLife" : "ALifeLeft"); });

TEST_F(HitFeedbackTest, TheLastLifeBlowsTheShipUpInABrightBlastWithALongerShakeAndBuzz) {
    Ship().lifes = 1;
    StrikeShip();
    ASSERT_TRUE(Ship().gameOver);
    EXPECT_TRUE(Feedback().blast->IsPlaying());
    EXPECT_TRUE(Feedback().blastFlash->object().ActiveInHierarchy());
    EXPECT_EQ(Buzzes(), 1);
    EXPECT_GT(backend.Vibrations().lastSeconds, Feedback().buzzSeconds);
    EXPECT_GT(backend.Vibrations().lastStrength, Feedback().buzzStrength);
    // A hit's shake is over within its 0.3 s; the blast's goes on for twice as long.
    EXPECT_GT(ShiftedFrames(60), int(Feedback().shakeSeconds * 60) + 5);
    // With 0.3 s the bound above is 18 + 5 = 23 shifted frames out of 60; those 60 frames also run
    // the longer shake out, so the world must be back at zero here.
    EXPECT_EQ(Shift(), gf::Vec2{});
}

TEST_F(HitFeedbackTest, AReloadInMidShakeLeavesTheWorldStraight) {
    StrikeShip();
    // Unless a shake is in progress here, the check after the return to the menu would prove
    // nothing.
    ASSERT_NE(Shift(), gf::Vec2{});
    Manager().BackToMainMenu();
    Step();
    EXPECT_EQ(Shift(), gf::Vec2{});
}

}  // namespace
