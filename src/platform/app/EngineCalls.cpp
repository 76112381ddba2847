/*
 * Each call forwards in one step: Destroy through the object's own scene, the others through
 * Engine::Current(), so those need a running engine.
 */
#include "platform/app/EngineCalls.h"

#include "platform/app/Engine.h"

namespace gf {

void Destroy(SceneObject& object, float gameSeconds) { object.scene().Destroy(object, gameSeconds); }
void QuitApplication() { Engine::Current().Quit(); }
void ReloadScene() { Engine::Current().scene().RequestReload(); }
void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }

}  // namespace gf
