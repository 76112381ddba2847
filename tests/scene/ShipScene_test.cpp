#include <gtest/gtest.h>

#include "platform/render/StayInField.h"
#include "platform/scene/SceneObject.h"
#include "ship/FollowWorld.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;

namespace {

class IndicatorInField : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        StartRun();
        Steering().pullMovement = false;
    }
    gf::SceneObject& Picture() { return *Steering().indicator->object().Children().front(); }
};

// A long slingshot pull aims beyond the field's edge: the picture stays in sight on the edge,
// and the glide is pulled in as the steering rules say.
TEST_F(IndicatorInField, APullBeyondTheEdgeKeepsThePictureWhollyOnTheFieldAndTheGlideRuleAsItIs) {
    const float half = Picture().GetComponent<gf::StayInField>()->halfSize.x;
    Touch(0, TouchPhase::Began, 1000, 500);
    Step();
    Touch(0, TouchPhase::Moved, 200, 500);  // 800 left, times 2.5: 2000 to the right of the ship
    Step();
    Touch(0, TouchPhase::Stationary, 200, 500);
    Step();
    EXPECT_GT(Steering().indicator->object().Position().x, 1950) << "the target itself lies beyond the edge";
    EXPECT_FLOAT_EQ(Picture().Position().x, 1950 - half);
    EXPECT_FLOAT_EQ(Picture().Position().y, ShipPosition().y);
    Touch(0, TouchPhase::Ended, 200, 500);
    Step();
    Settle();
    EXPECT_FLOAT_EQ(ShipPosition().x, 1875);
}

TEST_F(IndicatorInField, OnTheFieldThePictureStandsOnTheTarget) {
    Touch(0, TouchPhase::Began, 1000, 500);
    Step();
    Touch(0, TouchPhase::Moved, 900, 450);
    Step();
    Touch(0, TouchPhase::Stationary, 900, 450);
    Step();
    EXPECT_EQ(Picture().Position(), Steering().indicator->object().Position());
}

}  // namespace
