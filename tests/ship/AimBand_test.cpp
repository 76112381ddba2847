/*
 * Feeds touches frame by frame into a started run and checks when the aiming band shows and where
 * its two ends lie. The fixture starts the run before a test's body, which then sets or confirms
 * the steering mode and reads the band after the last step.
 */
#include "ship/AimBand.h"

#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "ship/FollowWorld.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;

namespace {

class AimBandTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        StartRun();
    }
    AimBand& Band() { return Get<AimBand>(); }
    bool Shown() { return Band().band->IsActiveAndEnabled(); }
};

TEST_F(AimBandTest, InSlingshotModeItRunsFromTheShipToTheAimWhileTheFingerIsDown) {
    Steering().pullMovement = false;
    Touch(0, TouchPhase::Began, 900, 500);
    Step();
    Touch(0, TouchPhase::Moved, 800, 450);
    Step();
    // The finger rests for a frame, so the aim point and the band are compared with no movement
    // under way.
    Touch(0, TouchPhase::Stationary, 800, 450);
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Band().band->start, ShipPosition());
    EXPECT_EQ(Band().band->end, Band().aimPoint->Position());
    EXPECT_FLOAT_EQ(Band().band->end.x, ShipPosition().x + 250) << "the drag of 100 reversed, times 2.5";
    Touch(0, TouchPhase::Ended, 800, 450);
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(AimBandTest, PullModeNeedsNoBand) {
    ASSERT_TRUE(Steering().pullMovement);
    Touch(0, TouchPhase::Began, 900, 500);
    Step();
    Touch(0, TouchPhase::Stationary, 900, 500);
    Step();
    EXPECT_FALSE(Shown());
}

}  // namespace
