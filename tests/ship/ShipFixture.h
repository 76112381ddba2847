#pragma once

#include <vector>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "ship/Controls.h"
#include "ship/Player.h"
#include "support/GameFixture.h"

/// The real scene with a run going on, and ways to touch the screen and to strike the ship.
class ShipFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Step();  // the manager's first frame loads the profile and fills the menu
        // Only the test's own bodies reach the ship, so no passing asteroid spoils a count.
        for (int layer = 0; layer < gf::kLayerCount; ++layer)
            if (layer != kStrikeLayer && layer != layers::kHarmless) gf::Physics::SetLayersCollide(layers::kPlayer, layer, false);
    }

    static constexpr int kStrikeLayer = 30;

    GameManager& Manager() { return *GameManager::Instance; }
    Player& Ship() { return Get<Player>(); }
    Controls& Steering() { return Get<Controls>(); }
    gf::Vec3 ShipPosition() { return Ship().object().Position(); }

    void StartRun() {
        Click("GameManager.startGame");
        Step();
    }

    /// A finger put down, dragged through `path` and lifted at its last point, a frame each.
    void Drag(int finger, std::vector<gf::Vec2> path) {
        Touch(finger, gf::TouchPhase::Began, path.front().x, path.front().y);
        Step();
        for (size_t i = 1; i < path.size(); ++i) {
            Touch(finger, gf::TouchPhase::Moved, path[i].x, path[i].y);
            Step();
        }
        Touch(finger, gf::TouchPhase::Ended, path.back().x, path.back().y);
        Step();
    }
    void Tap(float x, float y) { Drag(0, {{x, y}}); }

    /// Lets a glide run out.
    void Settle() { StepSeconds(1); }

    /// Puts a body on `layer` over the ship for one physics step, then removes it.
    void StrikeShip(int layer = kStrikeLayer) {
        gf::SceneObject& rock = engine.scene().CreateObject("Test Rock");
        rock.SetLayer(layer);
        rock.SetPosition(ShipPosition());
        rock.AddComponent<gf::Collider>(std::vector<gf::Vec2>{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
        Step();
        engine.scene().Destroy(rock);
        Step();
    }
};
