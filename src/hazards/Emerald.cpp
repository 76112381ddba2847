/*
 * Moves and turns the emerald by elapsed game time until either the timer set on its first frame
 * or the ship's touch removes it, whichever comes first.
 */
#include "hazards/Emerald.h"

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void Emerald::OnFirstFrame() { gf::Destroy(object(), 3); }

void Emerald::OnFrame() {
    const float dt = gf::Time::GameDelta();
    object().Translate(gf::Vec3{-1, 0, 0} * (speed * dt));
    // Degrees per second times seconds: a spin of 90 over a 0.02 s frame turns it 1.8 degrees.
    object().SetLocalRotation(object().LocalRotation() + rotationValue * dt);
}

void Emerald::OnTriggerEntered(const gf::Contact& other) {
    // Collected once, even when the ship's shapes enter it twice in one step.
    if (other.layer != layers::kPlayer || object().IsBeingDestroyed()) return;
    GameManager::Instance->AddEmerals(value, object().Position());
    gf::Destroy(object());
}
