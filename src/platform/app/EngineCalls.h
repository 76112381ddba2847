#pragma once

#include <string>
#include <vector>

namespace gf {

class SceneObject;

// The few calls the game makes on the running engine, so a component needs nothing of the
// frame loop itself (platform/app/Engine.h).

/// Removes an object (and its children) at the end of this frame, or after `gameSeconds`.
void Destroy(SceneObject& object, float gameSeconds = 0);
/// Quits the application after this frame.
void QuitApplication();
/// Reloads the scene at the end of this frame.
void ReloadScene();
/// Sets the engine's target frame rate; 0 or less means the default, 60.
void SetTargetFrameRate(int fps);
/// The languages the player's device prefers, most wanted first, as codes such as "de-AT".
std::vector<std::string> PreferredLanguages();

}  // namespace gf
