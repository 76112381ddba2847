/*
 * Checks that a child picture follows its parent across the field but stops where its own edge
 * would cross the field's edge. A two-object scene is loaded for the place under test, the parent
 * is moved, one step runs, and the picture's world position is read back.
 */
#include "platform/render/StayInField.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

using gf::Vec3;

namespace {

struct Place {
    const char* name;
    Vec3 parent;
    Vec3 picture;  ///< where a 100 x 60 picture stands
};

class StayInFieldAt : public EngineFixture, public testing::WithParamInterface<Place> {};

TEST_P(StayInFieldAt, ThePictureStandsOnItsParentPulledInsideTheFieldsEdges) {
    gf::SceneObject* parent = nullptr;
    gf::SceneObject* picture = nullptr;
    Load([&](gf::Scene& scene) {
        parent = &scene.CreateObject("Target");
        picture = &scene.CreateObject("Picture", parent);
        // Half of 100 x 60, so on the 1950 x 1080 field the centre may lie from 50 to 1900 across
        // and from 30 to 1050 up.
        picture->AddComponent<gf::StayInField>().halfSize = {50, 30};
    });
    parent->SetPosition(GetParam().parent);
    Step();
    EXPECT_EQ(picture->Position(), GetParam().picture);
    EXPECT_EQ(parent->Position(), GetParam().parent) << "the parent keeps its own place";
}

// JustInside sits exactly on both upper limits and must not move; BeyondACorner is limited on both
// axes.
INSTANTIATE_TEST_SUITE_P(Places, StayInFieldAt,
                         testing::Values(Place{"OnTheField", {900, 500, 2}, {900, 500, 2}},
                                         Place{"JustInside", {1900, 1050, 0}, {1900, 1050, 0}},
                                         Place{"BeyondTheRightEdge", {2300, 500, 0}, {1900, 500, 0}},
                                         Place{"BeyondTheLeftEdge", {-80, 500, 0}, {50, 500, 0}},
                                         Place{"AboveTheTop", {900, 1079, 0}, {900, 1050, 0}},
                                         Place{"BelowTheBottom", {900, -300, 0}, {900, 30, 0}},
                                         Place{"BeyondACorner", {2000, 1200, 0}, {1900, 1050, 0}}),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
