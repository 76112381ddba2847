#pragma once

#include <string>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "hazards/AsteroidScript.h"
#include "hazards/Enemy.h"
#include "hazards/Generator.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/GameFixture.h"

/// The real scene with a run started, the spawner's stream switched off and no steady points,
/// so each test places its own hazards and every point comes from them. Bodies on given layers stand in for the other side of a contact.
class HazardFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Step();
        Click("GameManager.startGame");
        Step();
        generator().genera = false;
        manager().pointsAtSec = 0;  // points then come from the hazards alone
    }

    GameManager& manager() { return *GameManager::Instance; }
    Generator& generator() { return Get<Generator>(); }
    gf::Scene& scene() { return engine.scene(); }

    /// A plain object on `layer` to hand to a contact handler as the other body.
    gf::SceneObject& Body(int layer) {
        gf::SceneObject& o = scene().CreateObject("Body " + std::to_string(layer));
        o.SetLayer(layer);
        return o;
    }
    static gf::Contact ContactWith(gf::SceneObject& o) { return {o, o.Layer()}; }

    /// An asteroid of `kind` at `position`, past its first frame, held still at scale 1.5:
    /// q = 0.375, so every shrinking step is exact.
    AsteroidScript& Asteroid(int kind, gf::Vec3 position = {1000, 540, 0}) {
        gf::SceneObject& o = generator().asteroidObj.Spawn(position);
        Step();
        auto& a = *o.GetComponent<AsteroidScript>();
        a.asteroidType = kind;
        const bool gray = kind >= AsteroidScript::kGray && kind <= AsteroidScript::kGrayDark;
        a.particleEffect = gray ? a.grayHitEffect : a.brownHitEffect;
        a.speed = 0;
        a.rotationValue = 0;
        o.SetPosition(position);
        o.SetLocalRotation(0);
        o.SetLocalScale({1.5f, 1.5f, 1.5f});
        a.startScale = 1.5f;
        a.quartOfScale = 0.375f;
        return a;
    }

    /// An enemy ship as the spawner releases it, past its first frame.
    Enemy& EnemyShip(float y = 540) {
        gf::SceneObject& o = generator().enemyObj.Spawn({2150, y, 0});
        o.SetRotation(-90);
        Step();
        return *o.GetComponent<Enemy>();
    }

    /// Objects in the scene whose name is `name` (spawn copies carry their template's name).
    int CountNamed(const std::string& name) {
        int n = 0;
        for (const auto& o : scene().Objects())
            if (o->Name() == name && !o->IsBeingDestroyed()) ++n;
        return n;
    }
    template <class T>
    int CountOf() {
        int n = 0;
        for (const auto& o : scene().Objects())
            if (o->GetComponent<T>() && !o->IsBeingDestroyed()) ++n;
        return n;
    }
};
