/*
 * Tests contacts, trigger areas, layers and ray casts of a Box2D world through scene objects.
 * Body() makes an object with a polygon collider and a recorder; a test moves it by setting its
 * position, Step() runs frames, and the recorder's lists then show what was told to it. A contact
 * is told during a step, so a Step() must stand between a move and its check, while a ray cast
 * sees positions at once. Default boxes reach 50 from their centre, so two unturned ones overlap
 * when their centres are less than 100 apart on both axes.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Probe.h"
#include "platform/app/EngineCalls.h"
#include "platform/core/FloatMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "support/DebugDeath.h"
#include "support/EngineFixture.h"

using gf::Collider;
using gf::Physics;
using gf::SceneObject;
using gf::Vec2;

namespace {

// Takes half sizes and gives the corners counter-clockwise from the lower left: Box(100, 5) is a
// bar 200 long and 10 high, centred on the object.
std::vector<Vec2> Box(float halfWidth, float halfHeight) {
    return {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
}

class PhysicsTest : public EngineFixture {
protected:
    // Loads a scene whose setup does nothing, so each test starts from the objects it makes
    // itself.
    PhysicsTest() { Load([](gf::Scene&) {}); }

    /// A 100 x 100 square body (unless given other half sizes) that records its contacts.
    SceneObject& Body(std::string name, int layer, Vec2 at, bool trigger = false, Vec2 half = {50, 50}) {
        SceneObject& o = scene().CreateObject(std::move(name));
        o.SetLayer(layer);
        o.SetPosition({at.x, at.y, 0});
        o.AddComponent<Collider>(gf::ColliderDef{.points = Box(half.x, half.y), .isTrigger = trigger});
        o.AddComponent<ContactRecorder>();
        return o;
    }
    // Needs an object that carries a ContactRecorder, as those made by Body() do.
    static ContactRecorder& Seen(SceneObject& o) { return *o.GetComponent<ContactRecorder>(); }
    // Returns a copy of a list that no test clears, so a size checked later in a test is a running
    // total since the object was made.
    static std::vector<ContactSeen> Contacts(SceneObject& o) { return Seen(o).contacts; }
    static std::vector<ContactSeen> Triggers(SceneObject& o) { return Seen(o).triggers; }
};

using Told = std::vector<ContactSeen>;

TEST_F(PhysicsTest, AContactBeginsOnceAndBothSidesHearOfTheOtherAndItsLayer) {
    SceneObject& bullet = Body("Bullet", 9, {0, 0});
    SceneObject& rock = Body("Rock", 10, {500, 0});
    Step(1);
    EXPECT_TRUE(Contacts(bullet).empty());
    // The boxes now span -50 to 50 and 10 to 110 along x and overlap by 40.
    rock.SetPosition({60, 0, 0});
    Step(1);
    EXPECT_EQ(Contacts(bullet), (Told{{"Rock", 10}}));
    EXPECT_EQ(Contacts(rock), (Told{{"Bullet", 9}}));
    Step(30);  // still touching: no new begin
    EXPECT_EQ(Contacts(bullet).size(), 1u);
    EXPECT_EQ(Contacts(rock).size(), 1u);
    EXPECT_TRUE(Triggers(bullet).empty());

    rock.SetPosition({500, 0, 0});
    // This step lets the world see the two apart. Without it the rock would jump from one overlap
    // straight into another, and no new contact would be due.
    Step(1);
    rock.SetPosition({-60, 20, 0});
    Step(1);
    EXPECT_EQ(Contacts(bullet).size(), 2u) << "touching again is a new contact";
    EXPECT_EQ(Contacts(rock).size(), 2u);
}

TEST_F(PhysicsTest, RestingBodiesStillNoticeANewcomer) {
    // Bodies that have not moved for seconds must not have dozed off.
    SceneObject& a = Body("A", 1, {0, 0});
    Step(120);
    SceneObject& b = Body("B", 2, {1000, 1000});
    // The newcomer has stood still as well, so neither body is freshly awake when the two meet.
    // Box2D by default puts resting bodies to sleep.
    Step(120);
    b.SetPosition({30, 30, 0});
    Step(1);
    EXPECT_EQ(Contacts(a), (Told{{"B", 2}}));
}

TEST_F(PhysicsTest, AContactIsToldToEveryComponentOlderObjectFirst) {
    std::vector<std::string> order;
    SceneObject& older = Body("Older", 1, {0, 0});
    SceneObject& newer = Body("Newer", 1, {500, 0});
    // The newer object gets its probes first, so the expected order can only come from the
    // objects' age and not from the order in which components were added.
    for (SceneObject* o : {&newer, &older}) {
        for (const char* which : {"first", "second"}) {
            Probe& p = o->AddComponent<Probe>();
            // Captures o and which by value, since they change with each round, and order by
            // reference, since all four probes append to the same list.
            p.onContact = [&order, o, which](const gf::Contact&) { order.push_back(o->Name() + " " + which); };
        }
    }
    // The probe added last, "second", is the last component of the older object, and it still
    // appears in the expected order.
    older.Components().back()->SetEnabled(false);  // a switched-off component still hears it
    newer.SetPosition({50, 0, 0});
    Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Older first", "Older second", "Newer first", "Newer second"}));
}

TEST_F(PhysicsTest, ATriggerReportsEntryToBothSidesInsteadOfAContact) {
    SceneObject& pickup = Body("Pickup", 11, {0, 0}, /*trigger=*/true);
    SceneObject& ship = Body("Ship", 8, {400, 0});
    Step(1);
    ship.SetPosition({80, 0, 0});
    // Three steps inside the area, to show that entry is told once and not again on each step. The
    // centres are 80 apart, so the boxes overlap by 20.
    Step(3);
    EXPECT_EQ(Triggers(pickup), (Told{{"Ship", 8}}));
    EXPECT_EQ(Triggers(ship), (Told{{"Pickup", 11}}));
    EXPECT_TRUE(Contacts(pickup).empty());
    EXPECT_TRUE(Contacts(ship).empty());
}

TEST_F(PhysicsTest, AnObjectSpawnedOnTopOfAnotherTouchesItOnTheNextStep) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    Step(1);
    SceneObject& bullet = Body("Bullet", 9, {10, 10});
    // Making the object tells nobody anything; the overlap is first noticed by the step that
    // follows.
    EXPECT_TRUE(Contacts(rock).empty());
    Step(1);
    EXPECT_EQ(Contacts(rock), (Told{{"Bullet", 9}}));
    EXPECT_EQ(Contacts(bullet), (Told{{"Rock", 10}}));
}

TEST_F(PhysicsTest, ASwitchedOffShapeTouchesNothingUntilSwitchedOnAgain) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& ship = Body("Ship", 8, {400, 0});
    rock.GetComponent<Collider>()->SetEnabled(false);
    Step(1);
    ship.SetPosition({20, 0, 0});
    Step(5);
    EXPECT_TRUE(Contacts(ship).empty());
    rock.GetComponent<Collider>()->SetEnabled(true);  // still overlapping: that begins a contact
    Step(1);
    EXPECT_EQ(Contacts(ship), (Told{{"Rock", 10}}));
    rock.SetActive(false);
    // The step with the rock switched off ends the first contact, so switching it on again counts
    // as a second one although neither object has moved.
    Step(1);
    rock.SetActive(true);
    Step(1);
    EXPECT_EQ(Contacts(ship).size(), 2u);
}

TEST_F(PhysicsTest, NothingTouchesWhileTimeStandsStill) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& ship = Body("Ship", 8, {400, 0});
    Step(1);
    gf::Time::SetScale(0);
    // Frames still run at scale 0, but they bring no contacts.
    Step(1);
    ship.SetPosition({20, 0, 0});
    Step(10);
    EXPECT_TRUE(Contacts(ship).empty());
    gf::Time::SetScale(1);
    // The overlap made while time stood still is not lost: the first step with time running
    // reports it to both sides.
    Step(1);
    EXPECT_EQ(Contacts(ship), (Told{{"Rock", 10}}));
    EXPECT_EQ(Contacts(rock), (Told{{"Ship", 8}}));
}

TEST_F(PhysicsTest, AHandlerMayRemoveOrSwitchOffObjectsDuringTheDispatch) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& bulletA = Body("BulletA", 9, {400, 0});
    SceneObject& bulletB = Body("BulletB", 9, {-400, 0});
    Probe& p = rock.AddComponent<Probe>();
    // Both bullets reach the rock in one step, so whichever contact is told first removes its
    // bullet and switches off the rock while the other contact may still be waiting to be told.
    p.onContact = [&](const gf::Contact& c) {
        gf::Destroy(c.object);
        rock.SetActive(false);
    };
    bulletA.SetPosition({40, 0, 0});
    bulletB.SetPosition({-40, 0, 0});
    // Taken before the step, because a reference to a removed object may no longer be used, while
    // a handle can be asked whether its object is still there.
    const gf::ObjectHandle ha = bulletA.Handle(), hb = bulletB.Handle();
    Step(1);
    // Which bullet is told first is left open, so the check only asks that not both survived.
    EXPECT_FALSE(ha.IsValid() && hb.IsValid()) << "a bullet that touched the rock was removed";
    // Runs more frames over what the removal left behind; getting through them is the check.
    Step(3);
}

TEST_F(PhysicsTest, ALayerMarkedToGoFirstIsToldFirstEvenWhenNewer) {
    std::vector<std::string> order;
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& bullet = Body("Bullet", 9, {500, 0});
    // Without this the rock would hear first, being the older object; the mark on layer 9 outranks
    // age.
    Physics::SetLayerHandledFirst(9, true);
    for (SceneObject* o : {&rock, &bullet})
        o->AddComponent<Probe>().onContact = [&order, o](const gf::Contact&) { order.push_back(o->Name()); };
    bullet.SetPosition({40, 0, 0});
    Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Bullet", "Rock"}));
}

TEST_F(PhysicsTest, AShapeSwitchedOffDuringTheDispatchGetsNoMoreOfThatStepsContacts) {
    // Two bullets strike a rock in the same step; the first one's hit switches the rock's
    // shape off, so the second bullet passes through, on both sides.
    Physics::SetLayersCollide(9, 9, false);  // the bullets overlap each other too
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& first = Body("First", 9, {400, 0});
    SceneObject& second = Body("Second", 9, {-400, 0});
    rock.AddComponent<Probe>().onContact = [&](const gf::Contact&) { rock.GetComponent<Collider>()->SetEnabled(false); };
    first.SetPosition({40, 0, 0});
    second.SetPosition({-40, 0, 0});
    Step(1);
    EXPECT_EQ(Contacts(rock).size(), 1u);
    // Either bullet may be the one that strikes, so only the sum is fixed: one contact told, and
    // the other dropped for the bullet as well as for the rock.
    EXPECT_EQ(Contacts(first).size() + Contacts(second).size(), 1u);
}

TEST_F(PhysicsTest, AShapeThatShrinksWhileTouchingDoesNotTouchAnew) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& bullet = Body("Bullet", 9, {400, 0});
    bullet.SetPosition({40, 0, 0});
    Step(1);
    ASSERT_EQ(Contacts(rock).size(), 1u);
    // The rock's half size goes from 50 to 37.5 while the bullet's near side stands at -10, so the
    // two overlap before and after. A new size must not end the contact and begin another.
    rock.SetLocalScale({0.75f, 0.75f, 1});  // an asteroid shrinking after a hit, still overlapping
    Step(2);
    EXPECT_EQ(Contacts(rock).size(), 1u);
    EXPECT_EQ(Contacts(bullet).size(), 1u);
}

// Box2D turns a body with the C library's sinf and cosf, whose last bits differ between machines;
// the body keeps angle 0 and its shape's corners are turned by the engine's own trigonometry,
// each time from the unturned ones, so no error piles up.
TEST_F(PhysicsTest, AShapeIsTurnedByItsCornersOnABodyThatNeverTurns) {
    // Sides of unequal length, so that a quarter turn gives other corners than the upright box
    // has.
    SceneObject& rock = Body("Rock", 10, {300, 200}, false, {50, 20});
    Step(1);
    // Fetched once and used for the whole test, which relies on the collider keeping the same
    // Box2D body through all the turns. The corners are read from the fixture list anew each time,
    // so the fixture itself may be replaced.
    const auto* body = static_cast<const b2Body*>(rock.GetComponent<Collider>()->Body().body);
    const auto corners = [body] {
        const auto& shape = *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        std::vector<Vec2> at;
        for (int i = 0; i < shape.m_count; ++i) at.push_back({shape.m_vertices[i].x, shape.m_vertices[i].y});
        return at;
    };
    const std::vector<Vec2> upright = corners();
    ASSERT_EQ(upright.size(), 4u);
    for (float degrees : {30.0f, 90.0f, -1234.5f, 71.25f}) {
        rock.SetRotation(degrees);
        Step(1);
        EXPECT_EQ(body->GetAngle(), 0.0f) << degrees;
        const std::vector<Vec2> turned = corners();
        // Compares for exact equality, not within a tolerance, because the corners must agree to
        // the last bit. Each expected corner is worked out from the upright one, so turns made
        // earlier in the loop must leave no trace.
        for (size_t i = 0; i < upright.size(); ++i) EXPECT_EQ(turned[i], gf::Turn(degrees)(upright[i])) << degrees;
    }
    rock.SetRotation(0);
    Step(1);
    // After four turns, angle 0 gives back the very first corners exactly.
    EXPECT_EQ(corners(), upright);
}

TEST_F(PhysicsTest, AShapeThatTurnsWhileTouchingDoesNotTouchAnew) {
    SceneObject& rock = Body("Rock", 10, {0, 0});
    SceneObject& bullet = Body("Bullet", 9, {40, 0});
    Step(1);
    ASSERT_EQ(Contacts(rock).size(), 1u);
    for (int frame = 1; frame <= 30; ++frame) {  // an asteroid spinning past a bullet
        // Ends at 30 x 7.5 = 225 degrees. The bullet's near side is at x = -10, so the spinning
        // square overlaps it at every angle and the one contact never ends.
        rock.SetRotation(float(frame) * 7.5f);
        Step(1);
    }
    EXPECT_EQ(Contacts(rock).size(), 1u);
    EXPECT_EQ(Contacts(bullet).size(), 1u);
}

struct MatrixCase {
    int a, b;
    // Whether the two layers should touch under the settings made in the test body, not a setting
    // of its own.
    bool meet;
};

class LayerMatrixTest : public PhysicsTest, public testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrixTest, OnlyLayersThatMeetReportContacts) {
    const auto [a, b, meet] = GetParam();
    // The settings are the same for every row: 3 and 4 are kept apart and 5 does not meet itself.
    // Rows naming other pairs rely on layers meeting unless told otherwise.
    Physics::SetLayersCollide(3, 4, false);
    Physics::SetLayersCollide(5, 5, false);
    EXPECT_EQ(Physics::LayersCollide(a, b), meet);
    // The pair was set in one order only, so the matrix must be symmetric; the row with 4 and 3
    // swapped tries the same with real bodies.
    EXPECT_EQ(Physics::LayersCollide(b, a), meet);
    SceneObject& one = Body("One", a, {0, 0});
    SceneObject& two = Body("Two", b, {30, 0});
    // Stands on the other side of One, on the same layer as Two, so one step setup covers a solid
    // contact and a trigger entry.
    SceneObject& trigger = Body("Trigger", b, {-30, 0}, /*trigger=*/true);
    Step(2);
    const bool touched = !Contacts(one).empty();
    const bool entered = !Triggers(one).empty();
    EXPECT_EQ(touched, meet);
    EXPECT_EQ(entered, meet) << "the matrix holds for trigger areas too";
    // Two overlaps the trigger as well, but that counts as an entry and not a contact, so its
    // contact list speaks of One alone.
    EXPECT_EQ(Contacts(two).empty(), !meet);
    (void)trigger;
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         testing::Values(MatrixCase{3, 4, false}, MatrixCase{4, 3, false}, MatrixCase{5, 5, false},
                                         MatrixCase{3, 3, true}, MatrixCase{3, 5, true}, MatrixCase{0, 31, true}),
                         [](const testing::TestParamInfo<MatrixCase>& info) {
                             const MatrixCase& c = info.param;
                             // Gives names such as Layers3And4Apart; gtest requires them to be
                             // unique and free of spaces and punctuation.
                             return "Layers" + std::to_string(c.a) + "And" + std::to_string(c.b) + (c.meet ? "Meet" : "Apart");
                         });

TEST_F(PhysicsTest, LayersOutsideTheMatrixNeverMeetAndAreNotNamed) {
#ifndef NDEBUG
    GTEST_SKIP() << "a debug build stops on a layer out of range (LayerMisuseDeathTest)";
#endif
    // Valid layers run from 0 to 31, so -1 and 32 are the nearest values outside on either side.
    EXPECT_FALSE(Physics::LayersCollide(-1, 0));
    EXPECT_FALSE(Physics::LayersCollide(0, 32));
    Physics::SetLayersCollide(40, 1, false);  // ignored
    EXPECT_TRUE(Physics::LayersCollide(1, 1));
    Physics::SetLayerName(32, "Nowhere");
    // A refused name must not be found afterwards, not even under the number it was given.
    EXPECT_EQ(Physics::NameToLayer("Nowhere"), -1);
}

/// A call with a layer outside the matrix: the misuse, and the message a debug build stops with.
struct LayerMisuse {
    const char* name;
    std::function<void()> call;
    // Must appear in what a debug build prints as it stops, so it names the very layer that was
    // out of range, whichever argument carried it.
    const char* message;
};

class LayerMisuseDeathTest : public PhysicsTest, public testing::WithParamInterface<LayerMisuse> {};

TEST_P(LayerMisuseDeathTest, StopsADebugBuildAndIsIgnoredInRelease) {
    EXPECT_DEBUG_DEATH(GetParam().call(), GetParam().message);
    // Checks every pair, because a misplaced write could switch off one that the call never named.
    // It also needs the matrix to start with all layers meeting, so settings from earlier tests
    // must not carry over.
    for (int a = 0; a < gf::kLayerCount; ++a)
        for (int b = 0; b < gf::kLayerCount; ++b) ASSERT_TRUE(Physics::LayersCollide(a, b)) << a << " and " << b;
    EXPECT_EQ(Physics::NameToLayer("Nowhere"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LayerMisuseDeathTest,
    testing::Values(LayerMisuse{"SetLayersCollideAbove", [] { Physics::SetLayersCollide(40, 1, false); },
                                "PHYSICS: layer 40 is out of range"},
                    LayerMisuse{"SetLayersCollideBelow", [] { Physics::SetLayersCollide(1, -1, false); },
                                "PHYSICS: layer -1 is out of range"},
                    LayerMisuse{"LayersCollide", [] { (void)Physics::LayersCollide(0, 32); },
                                "PHYSICS: layer 32 is out of range"},
                    LayerMisuse{"SetLayerHandledFirst", [] { Physics::SetLayerHandledFirst(32, true); },
                                "PHYSICS: layer 32 is out of range"},
                    LayerMisuse{"SetLayerName", [] { Physics::SetLayerName(-1, "Nowhere"); },
                                "PHYSICS: layer -1 is out of range"}),
    [](const testing::TestParamInfo<LayerMisuse>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LayerMasksComeFromNames) {
    Physics::SetLayerName(10, "Asteroid");
    Physics::SetLayerName(12, "Enemy");
    EXPECT_EQ(Physics::NameToLayer("Asteroid"), 10);
    // Names are matched with their case, so this is not layer 10.
    EXPECT_EQ(Physics::NameToLayer("asteroid"), -1);
    EXPECT_EQ(Physics::NameToLayer(""), -1);
    EXPECT_EQ(Physics::GetMask({"Asteroid"}), 1u << 10);
    // Each known name sets the bit of its layer: 1024 for 10 and 4096 for 12, together 5120. The
    // unknown name adds no bit and does not spoil the rest.
    EXPECT_EQ(Physics::GetMask({"Asteroid", "Enemy", "Unknown"}), (1u << 10) | (1u << 12));
    EXPECT_EQ(Physics::GetMask({}), 0u);
}

// Two boxes on the x axis for rays cast from the origin: the rock covers x from 250 to 350 on
// layer 10, the enemy 550 to 650 on layer 12. The rock is made first, so it is the older object.
class RaycastTest : public PhysicsTest {
protected:
    // Body() needs a loaded scene, which the PhysicsTest constructor has provided before these
    // members are initialised.
    RaycastTest()
        : nearRock(Body("NearRock", 10, {300, 0})), farEnemy(Body("FarEnemy", 12, {600, 0})) {}
    SceneObject& nearRock;
    SceneObject& farEnemy;
    // One bit for each of the 32 layers, so no layer is left out.
    static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

TEST_F(RaycastTest, ReturnsTheFirstHitWithItsPointDistanceAndObject) {
    const gf::RayHit hit = Physics::Raycast({0, 0}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &nearRock);
    // The ray meets the side facing it, at 300 - 50 = 250, and not the object's centre.
    EXPECT_NEAR(hit.point.x, 250, 0.5f);
    EXPECT_NEAR(hit.point.y, 0, 0.5f);
    EXPECT_NEAR(hit.distance, 250, 0.5f);
}

TEST_F(RaycastTest, IgnoresANearerBodyOnALayerOutsideTheMask) {
    // Bit 12 alone lets the ray through the rock on layer 10, so the first hit is the enemy's near
    // side at 600 - 50 = 550.
    const gf::RayHit hit = Physics::Raycast({0, 0}, {1, 0}, 1000, 1u << 12);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &farEnemy);
    EXPECT_NEAR(hit.point.x, 550, 0.5f);
    EXPECT_NEAR(hit.distance, 550, 0.5f);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 1000, 1u << 3)) << "no body on the masked layers";
}

TEST_F(RaycastTest, StopsAtItsDistanceAndNeedsADirection) {
    // The rock's near side is at 250: a ray of 240 ends short of it and one of 260 reaches it.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 240, kAll));
    EXPECT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 260, kAll));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 1000, kAll));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 0, kAll));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {-1, 0}, 1000, kAll)) << "nothing behind the origin";
}

TEST_F(RaycastTest, TheDirectionNeedNotBeOfUnitLength) {
    const gf::RayHit hit = Physics::Raycast({0, 0}, {5, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    // The distance is in world units; counted in multiples of the direction it would be 250 / 5 =
    // 50.
    EXPECT_NEAR(hit.distance, 250, 0.5f);
}

TEST_F(RaycastTest, AShapeCoveringTheOriginIsTheFirstHitAtTheOrigin) {
    // The centre and two points close to corners, all inside the rock's 250 to 350 by -50 to 50.
    // Box2D's own polygon ray cast reports no hit for a ray that starts inside, so this case does
    // not come from it.
    for (const Vec2 origin : {Vec2{300, 0}, Vec2{260, 40}, Vec2{340, -45}}) {
        const gf::RayHit hit = Physics::Raycast(origin, {1, 0}, 1000, kAll);
        ASSERT_TRUE(hit) << origin.x << ", " << origin.y;
        EXPECT_EQ(hit.object.Get(), &nearRock);
        // Exact equality, because the origin itself is handed back and no intersection is
        // computed.
        EXPECT_EQ(hit.point.x, origin.x);
        EXPECT_EQ(hit.point.y, origin.y);
        EXPECT_EQ(hit.distance, 0);
    }
    // Covers 580 to 620, wholly inside the enemy's box, so at x = 600 both shapes cover the origin
    // and distance cannot choose between them.
    SceneObject& area = Body("Area", 11, {600, 0}, /*trigger=*/true, {20, 20});
    EXPECT_EQ(Physics::Raycast({600, 0}, {1, 0}, 1000, kAll).object.Get(), &farEnemy) << "the older of two covering shapes";
    EXPECT_EQ(Physics::Raycast({600, 0}, {1, 0}, 1000, 1u << 11).object.Get(), &area) << "a trigger covers too";
}

TEST_F(RaycastTest, ACoveringShapeOutsideTheMaskOrSwitchedOffIsPassed) {
    gf::RayHit hit = Physics::Raycast({300, 0}, {1, 0}, 1000, 1u << 12);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &farEnemy);
    // Measured from the ray's own origin: 550 - 300 = 250.
    EXPECT_NEAR(hit.distance, 250, 0.5f);
    nearRock.GetComponent<Collider>()->SetEnabled(false);
    hit = Physics::Raycast({300, 0}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &farEnemy);
    EXPECT_FALSE(Physics::Raycast({300, 0}, {0, 0}, 1000, kAll)) << "still no ray without a direction";
    // The enemy covers this origin, so the test for an empty ray has to come before the one for
    // covering shapes.
    EXPECT_FALSE(Physics::Raycast({600, 0}, {1, 0}, 0, kAll)) << "nor of no length";
}

TEST_F(RaycastTest, SeesObjectsWhereTheyAreNowAndSkipsSwitchedOffShapes) {
    nearRock.SetPosition({300, 500, 0});  // moved this frame, before any step
    // No step has run since the move, so the cast must take up the objects' current positions
    // itself.
    gf::RayHit hit = Physics::Raycast({0, 0}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &farEnemy);
    farEnemy.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 1000, kAll));
    // Cast along y = 500, where the rock was moved, to show that it is found at its new place and
    // not merely lost from the old one.
    hit = Physics::Raycast({0, 500}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &nearRock);
}

TEST_F(RaycastTest, HitsTriggerAreasToo) {
    // Covers 50 to 150, in front of the rock, so skipping triggers would give the rock instead.
    SceneObject& area = Body("Area", 11, {100, 0}, /*trigger=*/true);
    const gf::RayHit hit = Physics::Raycast({0, 0}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object.Get(), &area);
}

TEST_F(RaycastTest, TheHitObjectReadsAsMissingOnceRemoved) {
    const gf::RayHit hit = Physics::Raycast({0, 0}, {1, 0}, 1000, kAll);
    ASSERT_TRUE(hit);
    gf::Destroy(nearRock);
    // The removal takes effect by the end of this frame, and only then is the kept hit asked
    // again.
    Step(1);
    // The hit refers to the object by a handle, so a result kept across frames turns into null and
    // does not dangle.
    EXPECT_EQ(hit.object.Get(), nullptr);
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 1000, kAll).object.Get(), &farEnemy);
}

TEST_F(PhysicsTest, AShapeTurnsAndScalesWithItsObjectAndItsParent) {
    SceneObject& holder = scene().CreateObject("Holder");
    holder.SetPosition({1000, 0, 0});
    SceneObject& beam = scene().CreateObject("Beam", &holder);
    // Has no position of its own, so it lies at its parent's: x from 900 to 1100, y from -5 to 5.
    beam.AddComponent<Collider>(Box(100, 5));  // a long thin bar along x
    const auto hitsAt = [](Vec2 from, Vec2 dir) { return Physics::Raycast(from, dir, 2000, 0xFFFFFFFFu); };

    // An upward ray at x = 1080 crosses the lying bar; the next ray, along y = 80, passes above
    // it.
    EXPECT_TRUE(hitsAt({1080, -500}, {0, 1}));
    EXPECT_FALSE(hitsAt({1000, 80}, {1, 0}));
    holder.SetLocalRotation(90);  // now upright
    // A quarter turn of the parent stands the bar up, x 995 to 1005 and y -100 to 100, so the two
    // answers swap. No step runs in this test: each cast takes up the new transform.
    EXPECT_FALSE(hitsAt({1080, -500}, {0, 1}));
    EXPECT_TRUE(hitsAt({800, 80}, {1, 0}));
    holder.SetLocalScale({2, 1, 1});  // scaled along its own x, which points up
    // Doubling the length makes the bar reach from -200 to 200 in y, so a ray at 180 hits and one
    // at 220 misses. Scaling after the turn would have widened it in x instead, and the ray at 180
    // would miss.
    EXPECT_TRUE(hitsAt({800, 180}, {1, 0}));
    EXPECT_FALSE(hitsAt({800, 220}, {1, 0}));
}

}  // namespace
