/*
 * Sets up a spawned power-up through `PowerUP`, then drifts it left by game time until the ship's
 * touch hands `powerType` to the manager or the timer removes it.
 */
#include "hazards/PowerUp.h"

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void PowerUp::PowerUP(int type) {
    powerType = type;
    // The code indexes `image` unchecked, so the list needs a sprite for every code passed in.
    object().GetComponent<gf::SpriteRenderer>()->sprite = image[size_t(powerType)];
    gf::Destroy(object(), 6);
}

void PowerUp::OnFrame() { object().Translate(gf::Vec3{-1, 0, 0} * (speed * gf::Time::GameDelta())); }

void PowerUp::OnTriggerEntered(const gf::Contact& other) {
    // Collected once, even when the ship's shapes enter it twice in one step.
    if (other.layer != layers::kPlayer || object().IsBeingDestroyed()) return;
    GameManager::Instance->GetBoost(powerType);
    gf::Destroy(object());
}
