/*
 * Checks the object tree: how world position, rotation and scale derive from parent and local
 * values, what survives reparenting, how active flags combine, and the order in which component
 * searches walk. The tests share a parent with one child and add further objects where a deeper or
 * wider tree is needed. Misuse is tested for both build kinds: the call stops a debug build, and
 * in release it must leave the object as it was.
 */
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/Probe.h"
#include "support/DebugDeath.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

using gf::SceneObject;
using gf::Vec3;

namespace {

// Compares by component with a tolerance, since positions that went through sine and cosine are
// not exact.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneObjectTest : public EngineFixture {
protected:
    SceneObjectTest() {
        Load([this](gf::Scene& s) {
            parent = &s.CreateObject("Parent");
            child = &s.CreateObject("Child", parent);
        });
    }
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
};

class TransformSweep : public SceneObjectTest, public testing::WithParamInterface<float> {};

TEST_P(TransformSweep, AChildFollowsItsParentsPositionRotationAndScale) {
    const float degrees = GetParam();
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalRotation(degrees);
    parent->SetLocalScale({2, 0.5f, 1});
    child->SetLocalPosition({10, 20, 0});
    child->SetLocalRotation(15);

    const float r = degrees * std::numbers::pi_v<float> / 180;
    // At 90 degrees the scaled offset (20, 10) turns to (-10, 20), so the child stands at (90,
    // 70).
    const float lx = 10 * 2, ly = 20 * 0.5f;  // scaled in the parent's frame, then rotated
    ExpectNear(child->Position(), {100 + lx * std::cos(r) - ly * std::sin(r), 50 + lx * std::sin(r) + ly * std::cos(r), 0});
    // Rotation is not wrapped to one turn: a parent at 400 gives 415, and one at -45 gives -30.
    EXPECT_FLOAT_EQ(child->Rotation(), degrees + 15);

    // Setting the world position back gives the same local values: the two are inverses.
    const Vec3 target{300, -40, 0};
    child->SetPosition(target);
    ExpectNear(child->Position(), target);
    // World rotation: the child must read 7 whatever the parent's angle, so its local angle has to
    // make up the difference.
    child->SetRotation(7);
    EXPECT_NEAR(child->Rotation(), 7, 1e-4);
    child->Translate({5, 5, 0});  // a world-space offset, whatever the parent's rotation
    ExpectNear(child->Position(), {305, -35, 0});
}

INSTANTIATE_TEST_SUITE_P(Angles, TransformSweep, testing::Values(0.0f, 30.0f, 90.0f, 135.0f, 180.0f, 270.0f, -45.0f, 400.0f),
                         [](const testing::TestParamInfo<float>& info) { return "Degrees" + NumberName(info.param); });

TEST_F(SceneObjectTest, LossyScaleMultipliesDownTheHierarchy) {
    parent->SetLocalScale({2, 3, 1});
    child->SetLocalScale({0.5f, 2, 1});
    // World scale is the product by axis, 2 x 0.5 = 1 and 3 x 2 = 6, while the local scale stays
    // as set.
    EXPECT_EQ(child->LossyScale(), (Vec3{1, 6, 1}));
    EXPECT_EQ(child->LocalScale(), (Vec3{0.5f, 2, 1}));
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPositionAndRotation) {
    parent->SetLocalPosition({500, 500, 0});
    parent->SetLocalRotation(90);
    SceneObject& loose = scene().CreateObject("Loose");
    loose.SetPosition({200, 100, 0});
    loose.SetRotation(10);
    loose.SetParent(parent);
    ExpectNear(loose.Position(), {200, 100, 0});
    EXPECT_NEAR(loose.Rotation(), 10, 1e-4);
    // A newly attached object goes to the end of its parent's children.
    EXPECT_EQ(parent->Children().back(), &loose);
    loose.SetParent(nullptr);
    ExpectNear(loose.Position(), {200, 100, 0});
    // Detaching also removes it from the old parent's list, leaving the fixture's own child.
    EXPECT_EQ(parent->Children().size(), 1u);
}

TEST_F(SceneObjectTest, ActiveInHierarchyNeedsEveryAncestorOn) {
    parent->SetActive(false);
    // Switching a parent off does not touch the child's own flag, so switching it on again
    // restores the child as it was.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    child->SetActive(false);
    EXPECT_TRUE(parent->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(SceneObjectTest, ComponentSearchesReachSwitchedOffChildrenDepthFirst) {
    SceneObject& grandchild = scene().CreateObject("Grandchild", child);
    SceneObject& second = scene().CreateObject("Second", parent);
    Probe& deep = grandchild.AddComponent<Probe>();
    Probe& near = second.AddComponent<Probe>();
    child->SetActive(false);
    // The plain search looks at the object itself and not below it.
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Probe>(), &deep);
    // The deeper probe comes first because the first child's branch is finished before the second
    // child is visited; a search level by level would give the opposite order.
    EXPECT_EQ(parent->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&deep, &near}));
    EXPECT_EQ(second.GetComponentInChildren<ContactRecorder>(), nullptr);
}

TEST_F(SceneObjectTest, ALayerOutsideTheMatrixStopsADebugBuildAndIsIgnoredInRelease) {
    child->SetLayer(12);
    EXPECT_DEBUG_DEATH(child->SetLayer(40), "SCENE: layer 40 is out of range");
    EXPECT_DEBUG_DEATH(child->SetLayer(-1), "SCENE: layer -1 is out of range");
    // Holds in both builds: a death test runs its statement in a separate process, and in release
    // the bad value is ignored, so 12 remains.
    EXPECT_EQ(child->Layer(), 12);
    child->SetLayer(31);
    EXPECT_EQ(child->Layer(), 31);
}

TEST_F(SceneObjectTest, ParentingUnderItsOwnDescendantStopsADebugBuildAndIsIgnoredInRelease) {
    SceneObject& grandchild = scene().CreateObject("Grandchild", child);
    EXPECT_DEBUG_DEATH(parent->SetParent(&grandchild), "SCENE: Parent cannot go under Grandchild, which is below it");
    // A direct child is refused as well as a deeper descendant.
    EXPECT_DEBUG_DEATH(parent->SetParent(child), "SCENE: Parent cannot go under Child, which is below it");
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(grandchild.Parent(), child);
    EXPECT_TRUE(parent->ActiveInHierarchy());  // no loop to walk round
    grandchild.SetParent(parent);  // upwards is fine
    EXPECT_EQ(grandchild.Parent(), parent);
}

TEST_F(SceneObjectTest, TheCreationSerialFollowsCreationOrder) {
    SceneObject& later = scene().CreateObject("Later");
    // The fixture creates the parent before the child, and both before this test's own object.
    EXPECT_LT(parent->Serial(), child->Serial());
    EXPECT_LT(child->Serial(), later.Serial());
}

}  // namespace
