// One engine frame at the game's peak physics load against bare Box2D doing the same overlap
// work in the same binary: about 150 moving polygon bodies (120 asteroids, 26 bullets, 2 ships,
// 2 enemies) that keep meeting, and four ray casts a frame. The goal is an engine frame of at
// most 1.3 times the bare one.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <bitset>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

// Builds one seeded list of body plans and drives it through two timed frame loops whose times and
// counters can be compared. In the engine loop a Mover moves each body and counts its contacts
// while a Scanner casts the rays; BareWorld::Frame does the same as move, step, deliver, cast.
// Both share Advance and Meet, so motion and colliding pairs match. Both also warm up for 60
// frames and zero their counts before timing starts.
constexpr float kWidth = 1950, kHeight = 1080;
constexpr float kDt = 1.0f / 60;
constexpr float kUnitsPerMetre = 100;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr int kRays = 4;

// The values double as bit positions in the ray masks, so they must stay within 0 to 31: kAsteroid
// gives 1 << 10 = 1024.
enum Layer { kShip = 8, kBullet = 9, kAsteroid = 10, kEnemy = 12 };

/// One body's shape, layer and motion; both worlds are made from the same list.
struct BodyPlan {
    int layer;
    std::vector<gf::Vec2> points;
    gf::Vec2 position, velocity;
    float rotation, spin;
};

// Corners lie 45 degrees apart with the height cut to 0.85: r = 70 puts corner 0 at (70, 0) and
// corner 2 at (0, 59.5). BareWorld copies them into an array of eight, so more corners would
// overrun it.
std::vector<gf::Vec2> Octagon(float r) {
    std::vector<gf::Vec2> p;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 4;
        p.push_back({r * std::cos(a), r * std::sin(a) * 0.85f});
    }
    return p;
}

std::vector<gf::Vec2> Box(float hx, float hy) { return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}; }

// The fixed seed gives both benchmarks the same bodies. Adding or moving a draw from rng changes
// the values after it, and so the contact counts.
std::vector<BodyPlan> PeakLoad() {
    gf::Rng rng(2024);
    std::vector<BodyPlan> plans;
    auto add = [&](int layer, std::vector<gf::Vec2> points, float speed, float spin) {
        // Braces evaluate left to right, so the draws keep one order: x, y, both velocity parts,
        // rotation. A positive speed flies left: 300 gives -150 to -450 units a second, while a
        // bullet's -1800 gives 900 to 2700.
        plans.push_back({layer, std::move(points), {rng.Range(0.0f, kWidth), rng.Range(0.0f, kHeight)},
                         {-speed * rng.Range(0.5f, 1.5f), rng.Range(-60.0f, 60.0f)}, rng.Range(0.0f, 360.0f), spin});
    };
    for (int i = 0; i < 120; ++i) add(kAsteroid, Octagon(rng.Range(25.0f, 70.0f)), 300, rng.Range(-90.0f, 90.0f));
    for (int i = 0; i < 26; ++i) add(kBullet, Box(18, 5), -1800, 0);
    for (int i = 0; i < 2; ++i) add(kShip, Box(70, 35), 0, 0);
    for (int i = 0; i < 2; ++i) add(kEnemy, Box(60, 40), 200, 0);
    return plans;
}

/// The motion both worlds share: straight on, wrapping round the field.
void Advance(gf::Vec2& p, float& rotation, const BodyPlan& s) {
    p = p + s.velocity * kDt;
    // The wrap lies 100 units outside the field, so x = -110 becomes 2040. The quickest bullet
    // covers 2700 / 60 = 45 units a frame, so one wrap is enough.
    if (p.x < -100) p.x += kWidth + 200;
    if (p.x > kWidth + 100) p.x -= kWidth + 200;
    if (p.y < -100) p.y += kHeight + 200;
    if (p.y > kHeight + 100) p.y -= kHeight + 200;
    rotation += s.spin * kDt;
}

bool Meet(int a, int b) {
    // The game's matrix: asteroids pass through each other, bullets too, and the ship's own.
    auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    // Symmetric, so the order of the two sides doesn't matter. Pairs not listed do meet, two ships
    // or two enemies included.
    return !(pair(kAsteroid, kAsteroid) || pair(kBullet, kBullet) || pair(kShip, kBullet));
}

// ---------------------------------------------------------------------------------------
// The engine: each body an object with a collider and a component that moves it and hears
// its contacts; one more component casts the rays.

class Mover : public gf::Component {
public:
    explicit Mover(const BodyPlan& s) : plan_(s), position_(s.position), rotation_(s.rotation) {}
    void OnFrame() override {
        Advance(position_, rotation_, plan_);
        object().SetPosition({position_.x, position_.y, 0});
        object().SetRotation(rotation_);
    }
    void OnContact(const gf::Contact&) override { ++contacts; }
    void OnTriggerEntered(const gf::Contact&) override { ++contacts; }
    int64_t contacts = 0;

private:
    const BodyPlan& plan_;
    // Kept here and not read back from the object, so the path follows from the plan alone, as in
    // BareWorld::Body.
    gf::Vec2 position_;
    float rotation_;
};

class Scanner : public gf::Component {
public:
    explicit Scanner(std::vector<gf::SceneObject*> from) : from_(std::move(from)) {}
    void OnFrame() override {
        const uint32_t mask = gf::Physics::GetMask({"Asteroid"});
        for (gf::SceneObject* o : from_) {
            const gf::RayHit hit = gf::Physics::Raycast(o->Position().xy(), {-1, 0}, kWidth, mask);
            hits += hit ? 1 : 0;
        }
    }
    int64_t hits = 0;

private:
    std::vector<gf::SceneObject*> from_;
};

void BM_EngineFrame(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it: each Mover holds a reference to
    // its entry.
    const std::vector<BodyPlan> plans = PeakLoad();
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 1);
    std::vector<Mover*> movers;
    Scanner* scanner = nullptr;
    engine.LoadScene([&](gf::Scene& scene) {
        // Fills the matrix from Meet before this scene has bodies, so the engine is given the same
        // pairs as BareWorld::ShouldCollide.
        for (int a = 0; a < gf::kLayerCount; ++a)
            for (int b = 0; b < gf::kLayerCount; ++b) gf::Physics::SetLayersCollide(a, b, Meet(a, b));
        gf::Physics::SetLayerName(kAsteroid, "Asteroid");
        std::vector<gf::SceneObject*> rayOrigins;
        for (const BodyPlan& s : plans) {
            gf::SceneObject& o = scene.CreateObject("Body");
            o.SetLayer(s.layer);
            o.SetPosition({s.position.x, s.position.y, 0});
            o.SetRotation(s.rotation);
            o.AddComponent<gf::Collider>(s.points);
            movers.push_back(&o.AddComponent<Mover>(s));
            if (s.layer == kShip || s.layer == kEnemy) rayOrigins.push_back(&o);
        }
        scanner = &scene.CreateObject("Scanner").AddComponent<Scanner>(rayOrigins);
    });
    for (int i = 0; i < 60; ++i) engine.RunFrame();  // bodies made and settled in
    // Bodies that overlap from the start first meet during the warm-up; zeroing keeps those
    // contacts out of the timed result.
    for (Mover* m : movers) m->contacts = 0;
    scanner->hits = 0;
    for (auto _ : state) engine.RunFrame();
    int64_t contacts = 0;
    for (Mover* m : movers) contacts += m->contacts;
    // kAvgIterations divides by the number of timed frames: 3000 contacts over 1000 frames show as
    // 3. If the bare benchmark's figure is far from this one, the two did unequal work and their
    // times don't compare.
    state.counters["contact_sides"] = benchmark::Counter(double(contacts), benchmark::Counter::kAvgIterations);
    state.counters["ray_hits"] = benchmark::Counter(double(scanner->hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// Bare Box2D, set up as the engine must use it: dynamic bodies without gravity, sensor
// fixtures, sleep off, moved by SetTransform each frame, begin-contacts collected during the
// step and handed to both sides after it.

struct BareWorld : b2ContactListener, b2ContactFilter {
    struct Body {
        const BodyPlan* plan;
        b2Body* body;
        gf::Vec2 position;
        float rotation;
        int64_t contacts = 0;
    };

    explicit BareWorld(const std::vector<BodyPlan>& plans) : world(b2Vec2(0, 0)) {
        // The world keeps these pointers, so a BareWorld must stay at one address for its whole
        // life.
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetAllowSleeping(false);
        bodies.reserve(plans.size());
        for (const BodyPlan& s : plans) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.allowSleep = false;
            bd.gravityScale = 0;
            bd.fixedRotation = true;
            bd.position.Set(s.position.x / kUnitsPerMetre, s.position.y / kUnitsPerMetre);
            bd.angle = s.rotation * kDegToRad;
            b2Body* b = world.CreateBody(&bd);
            b2Vec2 v[8];
            // Box2D is tuned for moving shapes of about 0.1 to 10 metres, hence the scaling: a
            // 70-unit radius becomes 0.7 m.
            for (size_t i = 0; i < s.points.size(); ++i) v[i].Set(s.points[i].x / kUnitsPerMetre, s.points[i].y / kUnitsPerMetre);
            b2PolygonShape shape;
            shape.Set(v, int32(s.points.size()));
            b2FixtureDef fd;
            fd.shape = &shape;
            // Sensors report overlaps without pushing, so bodies keep to the path Advance gives
            // them.
            fd.isSensor = true;
            // Read before the push_back below, so it is the index this body is about to get. Of
            // uses it to find the Body again, so entries must not be removed or reordered.
            fd.userData.pointer = bodies.size();
            b->CreateFixture(&fd);
            bodies.push_back({&s, b, s.position, s.rotation});
            if (s.layer == kShip || s.layer == kEnemy) rayOrigins.push_back(bodies.size() - 1);
        }
    }

    Body& Of(b2Fixture* f) { return bodies[f->GetUserData().pointer]; }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Meet(Of(a).plan->layer, Of(b).plan->layer); }
    // The world is locked during Step, so the pair is only recorded here.
    void BeginContact(b2Contact* c) override { begun.push_back({c->GetFixtureA(), c->GetFixtureB()}); }

    struct Closest : b2RayCastCallback {
        BareWorld* owner;
        uint32_t mask;
        b2Fixture* best = nullptr;
        // Fixtures arrive in no set order. Returning -1 skips one; returning its fraction cuts the
        // ray there, so a later report can only be nearer and the last one kept is the closest.
        // Hits at 0.6 and then 0.3 leave best at 0.3.
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (!(mask & (1u << owner->Of(f).plan->layer))) return -1;
            best = f;
            return fraction;
        }
    };

    void Frame() {
        for (Body& b : bodies) {
            Advance(b.position, b.rotation, *b.plan);
            b.body->SetTransform(b2Vec2(b.position.x / kUnitsPerMetre, b.position.y / kUnitsPerMetre), b.rotation * kDegToRad);
        }
        // One iteration of each kind is enough, since sensors leave the solver no contacts to
        // resolve.
        world.Step(kDt, 1, 1);
        for (const auto& [fa, fb] : begun) {
            Body& a = Of(fa);
            Body& b = Of(fb);
            // Each side gets its own count, so one meeting adds 2 to contact_sides.
            ++a.contacts;
            ++b.contacts;
        }
        begun.clear();
        for (size_t i : rayOrigins) {
            const gf::Vec2 p = bodies[i].position;
            Closest cb;
            cb.owner = this;
            cb.mask = 1u << kAsteroid;
            world.RayCast(&cb, b2Vec2(p.x / kUnitsPerMetre, p.y / kUnitsPerMetre),
                          b2Vec2((p.x - kWidth) / kUnitsPerMetre, p.y / kUnitsPerMetre));
            hits += cb.best ? 1 : 0;
        }
    }

    b2World world;
    std::vector<Body> bodies;
    std::vector<size_t> rayOrigins;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> begun;
    int64_t hits = 0;
};

void BM_BareBox2dFrame(benchmark::State& state) {
    const std::vector<BodyPlan> plans = PeakLoad();
    BareWorld bare(plans);
    for (int i = 0; i < 60; ++i) bare.Frame();
    for (auto& b : bare.bodies) b.contacts = 0;
    bare.hits = 0;
    for (auto _ : state) bare.Frame();
    int64_t contacts = 0;
    for (auto& b : bare.bodies) contacts += b.contacts;
    state.counters["contact_sides"] = benchmark::Counter(double(contacts), benchmark::Counter::kAvgIterations);
    state.counters["ray_hits"] = benchmark::Counter(double(bare.hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareBox2dFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
