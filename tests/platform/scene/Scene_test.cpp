/*
 * Pins down when a scene runs its objects' steps, when it drops objects, and what its lookups,
 * reloads and spawn templates do. Each test hands Load a builder; components write to a shared Log
 * or keep what they saw, and the test advances frames with Step and compares. The order that
 * emerges is builder first, then creation steps, then on each frame first-frame steps ahead of
 * per-frame steps, with removals and reloads at the end of the frame. Builder lambdas and
 * callbacks refer to locals of the test body, so those locals must outlive the steps that use
 * them.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Probe.h"
#include "platform/app/EngineCalls.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using gf::SceneObject;
using gf::Time;

namespace {

using Log = std::vector<std::string>;

/// Logs its steps under its object's name.
class Steps : public gf::Component {
public:
    // The log is borrowed from the test body and is gone before the fixture is destroyed, so a
    // destructor added here must not write to it.
    explicit Steps(Log* log) : log_(log) {}
    void OnCreate() override { log_->push_back("create " + object().Name()); }
    void OnFirstFrame() override { log_->push_back("first " + object().Name()); }
    void OnFrame() override { log_->push_back("frame " + object().Name()); }

private:
    Log* log_;
};

/// A scene's central object: sets its static Instance when created, as the game's hub does.
class Hub : public gf::Component {
public:
    static inline Hub* Instance = nullptr;
    // Counts creation steps over all hubs, so a reload shows as a second creation.
    static inline int Created = 0;
    void OnCreate() override {
        Instance = this;
        ++Created;
    }
    ~Hub() override {
        // A hub clears the pointer only if it is still its own. On a reload the new hub may
        // already have set Instance, and the old one's destructor must not wipe that.
        if (Instance == this) Instance = nullptr;
    }
    /// Wired by the scene builder before any creation step runs.
    SceneObject* wired = nullptr;
};

/// Reads the hub in its creation step, as the ship's creation step reads the manager.
class HubReader : public gf::Component {
public:
    void OnCreate() override {
        sawHub = Hub::Instance;
        // False both when there is no hub and when the hub is not yet wired to this object; the
        // first test guards the dereference.
        sawWiring = Hub::Instance && Hub::Instance->wired == &object();
    }
    Hub* sawHub = nullptr;
    bool sawWiring = false;
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        // Statics outlive a test, so a pointer or count left by an earlier one would otherwise
        // show up here.
        Hub::Instance = nullptr;
        Hub::Created = 0;
    }
};

TEST_F(SceneTest, CreationStepsRunAfterTheBuilderInCreationOrder) {
    Log log;
    Load([&](gf::Scene& s) {
        s.CreateObject("A").AddComponent<Steps>(&log);
        log.push_back("built A");
        s.CreateObject("B").AddComponent<Steps>(&log);
        log.push_back("built B");
    });
    EXPECT_EQ(log, (Log{"built A", "built B", "create A", "create B"}));
    log.clear();
    Step(2);
    // Steps go in passes over the objects, not object by object: both first-frame steps come
    // before either per-frame step, and the second frame has no first-frame steps.
    EXPECT_EQ(log, (Log{"first A", "first B", "frame A", "frame B", "frame A", "frame B"}));
}

TEST_F(SceneTest, TheFirstObjectsCreationStepSeesNothingAndTheOthersSeeItsWiring) {
    HubReader* reader = nullptr;
    Load([&](gf::Scene& s) {
        Hub& hub = s.CreateObject("GameManager").AddComponent<Hub>();
        SceneObject& ship = s.CreateObject("Ship");
        reader = &ship.AddComponent<HubReader>();
        hub.wired = &ship;  // wired after the reader was added: still seen in its creation step
    });
    EXPECT_NE(reader->sawHub, nullptr);
    // This is what proves the delay: had the creation step run inside AddComponent, wired would
    // still have been null and the flag false.
    EXPECT_TRUE(reader->sawWiring);
}

TEST_F(SceneTest, SwitchingAnObjectOnDuringTheBuildKeepsItsCreationInOrder) {
    Log log;
    HubReader* reader = nullptr;
    Load([&](gf::Scene& s) {
        s.CreateObject("GameManager").AddComponent<Hub>();
        SceneObject& view = s.CreateObject("View");
        view.SetActive(false);
        reader = &view.AddComponent<HubReader>();
        view.AddComponent<Steps>(&log);
        view.SetActive(true);  // the builder changes its mind, as a toggle showing its checkmark does
        log.push_back("built");
    });
    // Had SetActive(true) run the creation step at once, as it does once the scene is built,
    // "create View" would stand before "built".
    EXPECT_EQ(log, (Log{"built", "create View"}));
    EXPECT_EQ(reader->sawHub, Hub::Instance) << "the manager's creation step ran first";
}

TEST_F(SceneTest, AnObjectThatStartsSwitchedOffIsCreatedWhenFirstSwitchedOn) {
    Log log;
    SceneObject* parent = nullptr;
    SceneObject* off = nullptr;
    Load([&](gf::Scene& s) {
        off = &s.CreateObject("Off");
        off->AddComponent<Steps>(&log);
        off->SetActive(false);
        parent = &s.CreateObject("Parent");
        parent->SetActive(false);
        // The child is itself switched on; only its parent holds it back, so switching on the
        // parent must create it.
        s.CreateObject("Child", parent).AddComponent<Steps>(&log);
    });
    Step(2);
    EXPECT_TRUE(log.empty());
    off->SetActive(true);
    // Outside a build the creation step runs within SetActive, with no frame needed; the
    // first-frame step still waits for the next Step.
    EXPECT_EQ(log, (Log{"create Off"}));
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"create Off", "create Child"}));
    off->SetActive(false);
    off->SetActive(true);  // creation happens once
    Step(1);
    EXPECT_EQ(log, (Log{"create Off", "create Child", "first Off", "first Child", "frame Off", "frame Child"}));
}

TEST_F(SceneTest, AComponentAddedToALiveObjectIsCreatedAtOnce) {
    Log log;
    SceneObject* o = nullptr;
    Load([&](gf::Scene& s) { o = &s.CreateObject("Live"); });
    Step(1);
    o->AddComponent<Steps>(&log);
    EXPECT_EQ(log, (Log{"create Live"}));
    Step(1);
    // The object has already lived through a frame, yet its new component still gets a first-frame
    // step: that step belongs to the component, not the object.
    EXPECT_EQ(log, (Log{"create Live", "first Live", "frame Live"}));
}

TEST_F(SceneTest, RemovalDuringTheFrameStepsWaitsForTheEndOfTheFrame) {
    Log log;
    SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
    Load([&](gf::Scene& s) {
        a = &s.CreateObject("A");
        Probe& pa = a->AddComponent<Probe>();
        b = &s.CreateObject("B");
        b->AddComponent<Steps>(&log);
        c = &s.CreateObject("C");
        c->AddComponent<Steps>(&log);
        // A removes itself and both others while the scene is going through its objects.
        pa.onFrame = [&] {
            // The first Step after Load is frame 0, so the removals happen in the second, once
            // both logging components are past their first-frame steps.
            if (Time::Frame() != 1) return;
            gf::Destroy(*c);
            // This removes the object whose Probe is running this very callback; freeing it at
            // once would pull the callback away while it runs.
            gf::Destroy(*a);
            gf::Destroy(*b);
            log.push_back("removed");
        };
    });
    // Handles are taken while the objects live, because the raw pointers dangle after the removal
    // and only a handle can still be asked.
    const gf::ObjectHandle ha = a->Handle(), hb = b->Handle(), hc = c->Handle();
    Step(1);
    log.clear();
    Step(1);
    EXPECT_EQ(log, (Log{"removed", "frame B", "frame C"})) << "objects stay until the end of the frame";
    EXPECT_FALSE(ha.IsValid());
    EXPECT_FALSE(hb.IsValid());
    EXPECT_FALSE(hc.IsValid());
    EXPECT_TRUE(scene().Objects().empty());
    log.clear();
    Step(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, ObjectsSpawnedDuringTheFrameStepsBeginOnTheNextFrame) {
    Log log;
    Load([&](gf::Scene& s) {
        Probe& p = s.CreateObject("Spawner").AddComponent<Probe>();
        p.onFrame = [&] {
            // The callback runs after the builder has returned, so it relies on the scene that s
            // refers to still being there.
            if (Time::Frame() == 0) s.CreateObject("New").AddComponent<Steps>(&log);
        };
    });
    Step(1);
    // The creation step runs within the frame that spawned the object, but its first-frame and
    // per-frame steps wait, even though the scene was still going through its objects.
    EXPECT_EQ(log, (Log{"create New"}));
    Step(1);
    EXPECT_EQ(log, (Log{"create New", "first New", "frame New"}));
}

TEST_F(SceneTest, AComponentThatSwitchesItsObjectOffStopsTheStepsOfTheOthers) {
    Log log;
    SceneObject* o = nullptr;
    Load([&](gf::Scene& s) {
        o = &s.CreateObject("Menu");
        Probe& first = o->AddComponent<Probe>();
        first.onFirstFrame = [&] { o->SetActive(false); };
        first.onFrame = [&] { o->SetActive(false); };
        o->AddComponent<Steps>(&log);
    });
    Step(1);
    EXPECT_EQ(log, (Log{"create Menu"})) << "no first-frame step on an object that is off";
    o->SetActive(true);
    Step(1);  // the first component switches it off again, now in its per-frame step
    // In the second frame the Probe's first-frame step is already spent, so the object stays on
    // long enough for the "first Menu" still owed. Then the Probe's per-frame step switches it off
    // before "frame Menu".
    EXPECT_EQ(log, (Log{"create Menu", "first Menu"}));
}

TEST_F(SceneTest, ASwitchedOffOrDisabledComponentGetsNoFrameSteps) {
    Log log;
    SceneObject* o = nullptr;
    Steps* steps = nullptr;
    Load([&](gf::Scene& s) {
        o = &s.CreateObject("O");
        steps = &o->AddComponent<Steps>(&log);
    });
    steps->SetEnabled(false);
    Step(2);
    EXPECT_EQ(log, (Log{"create O"}));
    steps->SetEnabled(true);
    o->SetActive(false);
    Step(1);
    EXPECT_EQ(log, (Log{"create O"}));
    o->SetActive(true);
    Step(1);
    // The first-frame step was held back, not lost, through three frames of being disabled or
    // switched off.
    EXPECT_EQ(log, (Log{"create O", "first O", "frame O"}));
}

// A removal delay and how long the object should last under a given time scale. Delays run in
// scaled time.
struct DelayCase {
    const char* name;
    float scale;
    float seconds;
    int framesAlive;  // frames it outlives, counting the one that asked; -1: never removed
    // Lets GoogleTest print the case's name in messages instead of its raw bytes.
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedRemovalTest : public EngineFixture, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedRemovalTest, IsAliveOnItsLastFrameAndGoneOnTheNext) {
    const DelayCase& c = GetParam();
    SceneObject* o = nullptr;
    Load([&](gf::Scene& s) {
        o = &s.CreateObject("Bullet");
        Probe& p = o->AddComponent<Probe>();
        // The request is made in the first frame, so the delay counts from there. The component's
        // address is copied into the callback, which runs after the builder's local reference has
        // gone.
        p.onFirstFrame = [&, p = &p] { gf::Destroy(p->object(), c.seconds); };
    });
    Time::SetScale(c.scale);
    const gf::ObjectHandle h = o->Handle();
    if (c.framesAlive < 0) {
        // 600 frames are ten seconds of unscaled time, far beyond the 0.1 second delay, which
        // never runs down at scale 0.
        Step(600);
        EXPECT_TRUE(h.IsValid());
        return;
    }
    // For a delay of 0 this steps no frame at all, so the request has not been made yet; the
    // single Step below both makes it and carries it out.
    Step(c.framesAlive);
    EXPECT_TRUE(h.IsValid()) << "removed a frame early";
    EXPECT_FALSE(o->IsBeingDestroyed()) << "a delayed removal is not yet under way";
    Step(1);
    EXPECT_FALSE(h.IsValid());
}

// Frames alive are seconds * 60 / scale, at 60 frames a second: 1.55 s at scale 1 gives 93, 0.5 s
// at scale 0.5 gives 60, and 1.5 s at scale 3 gives 30. A delay of 0 is due at once even at scale
// 0, whereas 0.1 s at scale 0 never is.
INSTANTIATE_TEST_SUITE_P(Lifetimes, DelayedRemovalTest,
                         testing::Values(DelayCase{"Now", 1, 0, 0}, DelayCase{"NowAtScale0", 0, 0, 0},
                                         DelayCase{"HalfSecond", 1, 0.5f, 30}, DelayCase{"BulletLifetime", 1, 1.55f, 93},
                                         DelayCase{"InSlowMotion", 0.5f, 0.5f, 60}, DelayCase{"DuringBoost", 3, 1.5f, 30},
                                         DelayCase{"StandsStillAtScale0", 0, 0.1f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, AnImmediateRemovalOverridesALaterOneAndRepeatsAreHarmless) {
    SceneObject* o = nullptr;
    Load([&](gf::Scene& s) { o = &s.CreateObject("Twice"); });
    const gf::ObjectHandle h = o->Handle();
    gf::Destroy(*o, 5);
    gf::Destroy(*o);
    gf::Destroy(*o);
    EXPECT_TRUE(o->IsBeingDestroyed());
    Step(1);
    EXPECT_FALSE(h.IsValid());
    // 400 frames are about 6.7 seconds, so the five-second request falls due within them.
    Step(400);  // the five-second request finds nothing left
    SceneObject& other = scene().CreateObject("Other");
    Step(1);
    EXPECT_EQ(scene().Objects().size(), 1u);
    EXPECT_EQ(&other, scene().Objects().front().get());
}

TEST_F(SceneTest, RemovingAParentRemovesItsChildrenAndDetachesFromItsOwnParent) {
    SceneObject *root = nullptr, *mid = nullptr, *leaf = nullptr;
    Load([&](gf::Scene& s) {
        root = &s.CreateObject("Root");
        mid = &s.CreateObject("Mid", root);
        leaf = &s.CreateObject("Leaf", mid);
    });
    const gf::ObjectHandle hm = mid->Handle(), hl = leaf->Handle();
    gf::Destroy(*mid);
    Step(1);
    EXPECT_FALSE(hm.IsValid());
    EXPECT_FALSE(hl.IsValid());
    // The root must forget the removed child, or its list would keep a dangling pointer.
    EXPECT_TRUE(root->Children().empty());
    EXPECT_EQ(scene().Objects().size(), 1u);
}

TEST_F(SceneTest, FindingSeesActiveObjectsOnlyInCreationOrder) {
    SceneObject *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *parent = nullptr;
    Load([&](gf::Scene& s) {
        parent = &s.CreateObject("Group");
        e1 = &s.CreateObject("Enemy 1");
        e2 = &s.CreateObject("Enemy 2", parent);
        e3 = &s.CreateObject("Enemy 3");
        for (SceneObject* e : {e1, e2, e3}) e->SetTag("Enemy");
        s.CreateObject("GameManager");
    });
    EXPECT_EQ(scene().FindWithTag("Enemy"), e1);
    // Creation order holds whatever the hierarchy: the second enemy sits under a parent but still
    // comes between the other two.
    EXPECT_EQ(scene().FindAllWithTag("Enemy"), (std::vector<SceneObject*>{e1, e2, e3}));
    EXPECT_EQ(scene().CountWithTag("Enemy"), 3u);
    e1->SetActive(false);
    parent->SetActive(false);  // hides its child too
    EXPECT_EQ(scene().FindWithTag("Enemy"), e3);
    EXPECT_EQ(scene().CountWithTag("Enemy"), 1u);
    EXPECT_EQ(scene().FindWithTag("Player"), nullptr);
    // Asserted rather than expected, since the next line dereferences the result.
    ASSERT_NE(scene().Find("GameManager"), nullptr);
    scene().Find("GameManager")->SetActive(false);
    EXPECT_EQ(scene().Find("GameManager"), nullptr);
}

TEST_F(SceneTest, AnObjectAwaitingRemovalIsStillFoundUntilTheEndOfTheFrame) {
    Load([](gf::Scene& s) { s.CreateObject("Wreck").SetTag("Enemy"); });
    gf::Destroy(*scene().FindWithTag("Enemy"));
    EXPECT_EQ(scene().CountWithTag("Enemy"), 1u);
    Step(1);
    EXPECT_EQ(scene().CountWithTag("Enemy"), 0u);
}

TEST_F(SceneTest, AReloadReplacesTheStaticsAndTheObjectsAndRunsCreationInOrderAgain) {
    Log log;
    // The reload runs this builder again after Load has returned, so it may capture only what
    // lives through the whole test; here that is the log.
    Load([&log](gf::Scene& s) {
        s.CreateObject("GameManager").AddComponent<Hub>();
        SceneObject& ship = s.CreateObject("Ship");
        ship.AddComponent<HubReader>();
        ship.AddComponent<Steps>(&log);
    });
    ASSERT_EQ(Hub::Created, 1);
    const gf::ObjectHandle oldShip = scene().Find("Ship")->Handle();
    SceneObject* removedLater = &scene().CreateObject("Doomed");
    // Due after 30 frames. The reload comes in the fourth, so the request is still pending when
    // its object goes.
    gf::Destroy(*removedLater, 0.5f);
    Step(3);
    log.clear();

    gf::ReloadScene();
    EXPECT_TRUE(oldShip.IsValid()) << "the reload waits for the end of the frame";
    Step(1);
    EXPECT_EQ(Hub::Created, 2);
    EXPECT_NE(Hub::Instance, nullptr);
    EXPECT_FALSE(oldShip.IsValid());
    // Only what the builder makes comes back, the manager and the ship; "Doomed" was added
    // afterwards.
    EXPECT_EQ(scene().Objects().size(), 2u) << "the old objects, spawned ones included, are gone";
    auto* reader = scene().Find("Ship")->GetComponent<HubReader>();
    EXPECT_EQ(reader->sawHub, Hub::Instance) << "the new ship saw the new manager in its creation step";
    EXPECT_EQ(Hub::Instance, scene().Find("GameManager")->GetComponent<Hub>());
    // The old ship still gets its per-frame step in the last frame, then the new one is created at
    // its end. The new ship's first-frame step comes a frame later.
    EXPECT_EQ(log, (Log{"frame Ship", "create Ship"}));
    log.clear();
    // Runs past the frame in which the dropped request would have been due.
    Step(40);  // the dropped delayed removal must not touch the new scene
    EXPECT_EQ(scene().Objects().size(), 2u);
    EXPECT_EQ(log.front(), "first Ship");
}

TEST_F(SceneTest, ASpawnedCopyIsCreatedBeforeSpawnReturnsWithItsOwnState) {
    Log log;
    Load([](gf::Scene&) {});
    // The template's builder runs once per Spawn on a fresh root, so each copy gets its own
    // components and children.
    const gf::SpawnTemplate bullet("Bullet", [&log](SceneObject& root) {
        root.SetTag("Bullet");
        root.AddComponent<Steps>(&log);
        gf::Scene& s = root.scene();
        s.CreateObject("Trail", &root).AddComponent<Steps>(&log);
    });
    Step(1);
    SceneObject& first = bullet.Spawn({100, 200}, 90);
    EXPECT_EQ(log, (Log{"create Bullet", "create Trail"}));
    SceneObject& second = bullet.Spawn({300, 400});
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.GetComponent<Steps>(), second.GetComponent<Steps>());
    EXPECT_EQ(first.Position(), (gf::Vec3{100, 200, 0}));
    EXPECT_FLOAT_EQ(first.Rotation(), 90);
    EXPECT_EQ(second.Position(), (gf::Vec3{300, 400, 0}));
    ASSERT_EQ(first.Children().size(), 1u);
    EXPECT_EQ(first.Children()[0]->Position(), first.Position()) << "children start at the root's origin";
    // Only the root is tagged, so the two trails do not count.
    EXPECT_EQ(scene().CountWithTag("Bullet"), 2u);
}

TEST_F(SceneTest, EverythingATemplateMakesIsCreatedBeforeSpawnReturns) {
    Log log;
    Load([](gf::Scene&) {});
    const gf::SpawnTemplate spark("Spark", [&log](SceneObject& root) { root.AddComponent<Steps>(&log); });
    // Holds a reference to the other template, which must therefore be declared first to outlive
    // this one.
    const gf::SpawnTemplate blast("Blast", [&](SceneObject& root) {
        root.AddComponent<Steps>(&log);
        spark.Spawn(root.Position());                                  // another template's copy
        root.scene().CreateObject("Smoke").AddComponent<Steps>(&log);  // a loose object
    });
    Step(1);
    blast.Spawn({10, 10});
    // The inner Spawn does not run its copy's creation step by itself: the outer root is created
    // first, then the rest in the order they were made. Otherwise "create Spark" would come before
    // "create Blast".
    EXPECT_EQ(log, (Log{"create Blast", "create Spark", "create Smoke"}));
    log.clear();
    Step(1);
    EXPECT_EQ(log, (Log{"first Blast", "first Spark", "first Smoke", "frame Blast", "frame Spark", "frame Smoke"}));
}

TEST_F(SceneTest, ACopySpawnedByTheSceneBuilderIsCreatedWithTheRestInOrder) {
    Log log;
    Load([&log](gf::Scene& s) {
        s.CreateObject("First").AddComponent<Steps>(&log);
        // The template is gone when the builder returns, before its copy's creation step runs, so
        // the copy may rely only on things that live longer, such as the log.
        const gf::SpawnTemplate t("Copy", [&log](SceneObject& root) { root.AddComponent<Steps>(&log); });
        t.Spawn({0, 0});
        log.push_back("spawned");
        s.CreateObject("Last").AddComponent<Steps>(&log);
    });
    // While the scene is being built, Spawn returns before the copy's creation step; the copy
    // takes its turn between the objects made before and after it.
    EXPECT_EQ(log, (Log{"spawned", "create First", "create Copy", "create Last"}));
}

}  // namespace
