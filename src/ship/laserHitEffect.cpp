/*
 * Plays its object's particle system at once and schedules that object's destruction after
 * `duration`.
 */
#include "ship/laserHitEffect.h"

#include "platform/app/EngineCalls.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

void laserHitEffect::OnCreate() {
    object().GetComponent<gf::ParticleSystem>()->Play();
    gf::Destroy(object(), duration);
}
