/*
 * Passes the game's requests on to the current engine's parts. Quitting only sets a flag; Destroy
 * goes through the object's own scene, while the other calls abort when no engine is current.
 */
#include "platform/app/EngineCalls.h"

#include "platform/app/Backend.h"
#include "platform/app/EngineParts.h"
#include "platform/scene/Scene.h"

namespace gf {

void Destroy(SceneObject& object, float gameSeconds) { object.scene().Destroy(object, gameSeconds); }
void QuitApplication() { EngineParts::Current().quitRequested = true; }
void ReloadScene() { EngineParts::Current().scene->RequestReload(); }
void SetTargetFrameRate(int fps) { EngineParts::Current().SetTargetFrameRate(fps); }

std::vector<std::string> PreferredLanguages() {
    const EngineParts& parts = EngineParts::Current();
    // An override that is set but empty still wins over the backend's list.
    return parts.preferredLanguages ? *parts.preferredLanguages : parts.backend->PreferredLanguages();
}

}  // namespace gf
