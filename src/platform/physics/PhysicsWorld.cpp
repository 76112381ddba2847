#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FloatMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Outline.h"
#include "platform/scene/SceneObject.h"

namespace gf {

namespace {

constexpr float kToMetres = 1.0f / PhysicsWorld::kUnitsPerMetre;
// Box2D welds points closer than half a linear slop and asserts on a degenerate hull; keep
// every shape comfortably above that.
constexpr float kMinFeatureMetres = 0.01f;

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

struct PendingContact {
    Collider* a;
    Collider* b;
};

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    explicit Impl(PhysicsWorld& owner) : owner(owner), world(b2Vec2(0, 0)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetAllowSleeping(false);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        return owner.matrix[ca->object().Layer() & 31][cb->object().Layer() & 31];
    }

    void BeginContact(b2Contact* contact) override {
        // Only collected here: Box2D is locked during the step, so components run after it.
        pending.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
    }

    void BuildShape(Collider& c, b2Body* body, Vec3 scale) {
        std::vector<Vec2> pts;
        pts.reserve(c.Points().size());
        for (Vec2 p : c.Points()) pts.push_back({p.x * scale.x * kToMetres, p.y * scale.y * kToMetres});
        std::vector<Vec2> hull = ReduceHull(ConvexHull(pts), kMaxPolygonVertices);
        b2PolygonShape shape;
        bool usable = hull.size() >= 3;
        for (size_t i = 0; usable && i < hull.size(); ++i)
            usable = (hull[(i + 1) % hull.size()] - hull[i]).Length() > kMinFeatureMetres;
        if (usable) {
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < hull.size(); ++i) v[i].Set(hull[i].x, hull[i].y);
            shape.Set(v, int32(hull.size()));
        } else {
            // A shape shrunk to a sliver or a point still needs a body to touch with.
            float hx = kMinFeatureMetres, hy = kMinFeatureMetres;
            for (Vec2 p : pts) {
                hx = std::max(hx, std::fabs(p.x));
                hy = std::max(hy, std::fabs(p.y));
            }
            shape.SetAsBox(hx, hy);
        }
        Collider::BodyState& s = c.Body();
        for (int i = 0; i < shape.m_count; ++i) {
            s.corners[size_t(i)] = {shape.m_vertices[i].x, shape.m_vertices[i].y};
            s.normals[size_t(i)] = {shape.m_normals[i].x, shape.m_normals[i].y};
        }
        s.centroid = {shape.m_centroid.x, shape.m_centroid.y};
        if (b2Fixture* f = body->GetFixtureList()) {
            // Reshaped in place, a shape keeps the contacts it has begun: a body that shrinks
            // while touching another does not touch it anew. Box2D allows changing a fixture's
            // shape as long as its vertex count stays; the next transform refreshes its bounds.
            auto* current = static_cast<b2PolygonShape*>(f->GetShape());
            if (current->m_count == shape.m_count) {
                *current = shape;
                return;
            }
            body->DestroyFixture(f);
        }
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;  // overlap detection only: objects move by their transforms
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        body->CreateFixture(&fd);
    }

    // Box2D turns a body with the C library's sinf and cosf, whose last bits differ between C
    // libraries and CPUs: a shot grazing a spinning asteroid could hit on one machine and miss on
    // another. So the bodies keep angle 0, where every sinf and cosf is exact, and the shape's
    // corners, edge normals and centre are turned here, each time from the unturned ones, so
    // no error piles up. The vertex count stays, as Box2D requires of a shape changed in place.
    static void TurnShape(const Collider::BodyState& s, b2Body* body, float degrees) {
        auto* shape = static_cast<b2PolygonShape*>(body->GetFixtureList()->GetShape());
        const Turn turn(degrees);
        const auto turned = [&](Vec2 v) {
            const Vec2 t = turn(v);
            return b2Vec2(t.x, t.y);
        };
        for (int i = 0; i < shape->m_count; ++i) {
            shape->m_vertices[i] = turned(s.corners[size_t(i)]);
            shape->m_normals[i] = turned(s.normals[size_t(i)]);
        }
        shape->m_centroid = turned(s.centroid);
    }

    void SyncOne(Collider& c) {
        Collider::BodyState& s = c.Body();
        const bool wanted = c.IsActiveAndEnabled() && !c.Points().empty();
        auto* body = static_cast<b2Body*>(s.body);
        if (!wanted) {
            if (body && body->IsEnabled()) body->SetEnabled(false);
            return;
        }
        if (!body) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.allowSleep = false;
            bd.gravityScale = 0;
            bd.fixedRotation = true;
            body = world.CreateBody(&bd);
            s.body = body;
            s.shapeDirty = true;
            s.placed = false;
        }
        SceneObject& o = c.object();
        const Vec3 scale = o.LossyScale();
        const float rot = o.Rotation();
        const bool rebuilt = s.shapeDirty || !(scale == s.builtScale);
        if (rebuilt) {
            BuildShape(c, body, scale);
            s.builtScale = scale;
            s.shapeDirty = false;
            s.placed = false;  // placing it again brings Box2D's bounds up to the new shape
        }
        if (rebuilt || rot != s.lastRotation) TurnShape(s, body, rot);
        const Vec3 pos = o.Position();
        if (!s.placed || !(pos == s.lastPosition) || rot != s.lastRotation) {
            body->SetTransform(b2Vec2(pos.x * kToMetres, pos.y * kToMetres), 0);
            s.lastPosition = pos;
            s.lastRotation = rot;
            s.placed = true;
        }
        if (!body->IsEnabled()) body->SetEnabled(true);
    }

    PhysicsWorld& owner;
    b2World world;
    std::vector<Collider*> colliders;
    std::vector<PendingContact> pending;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    for (auto& row : matrix) row.set();
    names[0] = "Default";
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Register(Collider& c) { impl_->colliders.push_back(&c); }

void PhysicsWorld::Unregister(Collider& c) {
    std::erase(impl_->colliders, &c);
    std::erase_if(impl_->pending, [&](const PendingContact& p) { return p.a == &c || p.b == &c; });
    if (auto* body = static_cast<b2Body*>(c.Body().body)) impl_->world.DestroyBody(body);
    c.Body().body = nullptr;
}

void PhysicsWorld::Sync() {
    for (Collider* c : impl_->colliders) impl_->SyncOne(*c);
}

void PhysicsWorld::Step(float dt) {
    Sync();
    impl_->world.Step(dt, 1, 1);
    // Dispatch after the step, both sides: a layer marked as handled first goes first, else
    // the older object. A handler may switch things off or request removals; removals wait
    // for the end of the frame and switching off reaches Box2D at the next sync, so every
    // collected collider is still alive here.
    std::vector<PendingContact> contacts;
    contacts.swap(impl_->pending);
    for (PendingContact& p : contacts) {
        const bool firstA = handledFirst[size_t(p.a->object().Layer() & 31)];
        const bool firstB = handledFirst[size_t(p.b->object().Layer() & 31)];
        if (firstA != firstB ? firstB : p.b->object().Serial() < p.a->object().Serial()) std::swap(p.a, p.b);
    }
    for (const PendingContact& p : contacts) {
        // A shape switched off by an earlier handler has no contacts from then on, also
        // those already met in this step.
        if (!p.a->IsActiveAndEnabled() || !p.b->IsActiveAndEnabled()) continue;
        const bool trigger = p.a->isTrigger || p.b->isTrigger;
        SceneObject& oa = p.a->object();
        SceneObject& ob = p.b->object();
        const Contact toA{ob, ob.Layer()};
        const Contact toB{oa, oa.Layer()};
        for (size_t i = 0; i < oa.Components().size(); ++i) {
            Component& c = *oa.Components()[i];
            trigger ? c.OnTriggerEntered(toA) : c.OnContact(toA);
        }
        for (size_t i = 0; i < ob.Components().size(); ++i) {
            Component& c = *ob.Components()[i];
            trigger ? c.OnTriggerEntered(toB) : c.OnContact(toB);
        }
    }
}

namespace {
struct ClosestRay : b2RayCastCallback {
    uint32_t mask;
    Collider* best = nullptr;
    b2Vec2 point{};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float frac) override {
        Collider* c = ColliderOf(f);
        if (!(mask & (1u << (c->object().Layer() & 31)))) return -1;  // filtered: ignore and go on
        best = c;
        point = p;
        fraction = frac;
        return frac;  // clip the ray to this hit: only nearer ones are reported after it
    }
};

// Box2D's ray cast passes through a shape that covers the ray's origin; the game counts such a
// shape as the first body met. Of several, the oldest object's, so replays agree.
struct CoveringOrigin : b2QueryCallback {
    uint32_t mask;
    b2Vec2 origin;
    Collider* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider* c = ColliderOf(f);
        if (!(mask & (1u << (c->object().Layer() & 31))) || !f->TestPoint(origin)) return true;
        if (!best || c->object().Serial() < best->object().Serial()) best = c;
        return true;
    }
};
}  // namespace

RayHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    const float len = direction.Length();
    if (len <= 0 || !(distance > 0)) return {};
    Sync();
    const Vec2 dir = direction * (1.0f / len);
    const b2Vec2 p1(origin.x * kToMetres, origin.y * kToMetres);
    const b2Vec2 p2((origin.x + dir.x * distance) * kToMetres, (origin.y + dir.y * distance) * kToMetres);
    RayHit hit;
    CoveringOrigin inside;
    inside.mask = layerMask;
    inside.origin = p1;
    b2AABB around;
    around.lowerBound = p1;
    around.upperBound = p1;
    impl_->world.QueryAABB(&inside, around);
    if (inside.best) {
        hit.hit = true;
        hit.point = origin;
        hit.distance = 0;
        hit.object = inside.best->object().Handle();
        return hit;
    }
    ClosestRay cb;
    cb.mask = layerMask;
    impl_->world.RayCast(&cb, p1, p2);
    if (!cb.best) return {};
    hit.hit = true;
    hit.point = {cb.point.x * kUnitsPerMetre, cb.point.y * kUnitsPerMetre};
    hit.distance = cb.fraction * distance;
    hit.object = cb.best->object().Handle();
    return hit;
}

}  // namespace gf
