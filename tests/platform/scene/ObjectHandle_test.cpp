/*
 * Checks that object handles and component references read as null once what they point at is
 * gone, whether by Destroy, scene reload or teardown. The fixture's builder creates one object
 * with a probe and keeps raw pointers to both. Most tests take a handle or reference while those
 * pointers are live, then remove the object and call Step so that the removal takes effect before
 * they look again.
 */
#include "platform/scene/ObjectHandle.h"

#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "platform/app/EngineCalls.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineFixture.h"

using gf::ComponentRef;
using gf::ObjectHandle;
using gf::SceneObject;

namespace {

class ObjectHandleTest : public EngineFixture {
protected:
    ObjectHandleTest() {
        // The builder runs again on ReloadScene, so it captures this and overwrites both pointers.
        // After a plain Destroy and Step they are stale and must not be followed.
        Load([this](gf::Scene& s) {
            target = &s.CreateObject("Target");
            probe = &target->AddComponent<Probe>();
        });
    }
    SceneObject* target = nullptr;
    Probe* probe = nullptr;
};

TEST_F(ObjectHandleTest, ReadsAsMissingOnceTheObjectIsRemoved) {
    const ObjectHandle h = target->Handle();
    const ComponentRef<Probe> ref(probe);
    EXPECT_EQ(h.Get(), target);
    EXPECT_EQ(ref.Get(), probe);
    gf::Destroy(*target);
    EXPECT_TRUE(h.IsValid()) << "removal waits for the end of the frame";
    Step(1);
    EXPECT_FALSE(h.IsValid());
    EXPECT_FALSE(bool(h));
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(bool(ref));
}

TEST_F(ObjectHandleTest, AnObjectInTheFreedPlaceIsNotTheOldOne) {
    const ObjectHandle old = target->Handle();
    gf::Destroy(*target);
    Step(1);
    // Objects made now reuse the freed storage; the old handle must not see them.
    SceneObject& newcomer = scene().CreateObject("Newcomer");
    newcomer.AddComponent<Probe>();
    EXPECT_EQ(old.Get(), nullptr);
    // Compares handles, not addresses: the newcomer may sit at the old address, which then cannot
    // tell the two apart.
    EXPECT_NE(newcomer.Handle(), old);
    EXPECT_EQ(newcomer.Handle().Get(), &newcomer);
}

TEST_F(ObjectHandleTest, ReadsAsMissingAfterASceneReload) {
    const ObjectHandle h = target->Handle();
    const ComponentRef<Probe> ref(probe);
    gf::ReloadScene();
    Step(1);
    // The handle and reference come from the old scene and do not pass over to the rebuilt object,
    // though it has the same name.
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    ASSERT_NE(target, nullptr);  // the builder filled it again with the new object
    EXPECT_EQ(target->Handle().Get(), target);
}

TEST_F(ObjectHandleTest, AReferenceIsToThatComponentNotTheFirstOfItsKind) {
    Probe& second = target->AddComponent<Probe>();
    // With two probes on one object, a lookup by type alone would give the same probe for both
    // references.
    EXPECT_EQ(ComponentRef<Probe>(&second).Get(), &second);
    EXPECT_EQ(ComponentRef<Probe>(probe).Get(), probe);
}

/// Follows a reference from its destructor, as a component letting go of another might.
class Follower : public gf::Component {
public:
    Follower(ComponentRef<Probe> ref, bool* sawMissing) : ref_(ref), sawMissing_(sawMissing) {}
    // The flag is written during destruction, so it must outlive this object. The test starts it
    // at false, so true also proves that the destructor ran.
    ~Follower() override { *sawMissing_ = ref_.Get() == nullptr; }

private:
    ComponentRef<Probe> ref_;
    bool* sawMissing_;
};

TEST_F(ObjectHandleTest, AReferenceReadsAsMissingWhileItsObjectIsTornDown) {
    bool removalSawMissing = false, reloadSawMissing = false;
    target->AddComponent<Follower>(ComponentRef<Probe>(probe), &removalSawMissing);  // destroyed after the probe
    gf::Destroy(*target);
    Step(1);
    EXPECT_TRUE(removalSawMissing);
    // The scene is torn down from its last object back: the probe goes before the follower.
    SceneObject& older = scene().CreateObject("Older");
    Probe& newer = scene().CreateObject("Newer").AddComponent<Probe>();
    older.AddComponent<Follower>(ComponentRef<Probe>(&newer), &reloadSawMissing);
    gf::ReloadScene();
    Step(1);
    EXPECT_TRUE(reloadSawMissing);
}

TEST_F(ObjectHandleTest, AnEmptyHandleOrReferenceIsMissing) {
    EXPECT_EQ(ObjectHandle().Get(), nullptr);
    EXPECT_EQ(ComponentRef<Probe>().Get(), nullptr);
    EXPECT_EQ(ComponentRef<Probe>(nullptr).Get(), nullptr);
}

TEST_F(ObjectHandleTest, ASwitchedOffObjectIsStillThere) {
    const ObjectHandle h = target->Handle();
    target->SetActive(false);
    Step(1);
    EXPECT_EQ(h.Get(), target);
}

}  // namespace
