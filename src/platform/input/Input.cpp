/*
 * Reads touches and keys straight from the current engine's input frame, so answers change only
 * when that frame does.
 */
#include "platform/input/Input.h"

#include "platform/app/Engine.h"

namespace gf {

const std::vector<Touch>& Input::Touches() { return Engine::Current().input().touches; }
bool Input::BackKeyDown() { return Engine::Current().input().backKey; }
bool Input::AppLeft() { return Engine::Current().input().appLeft; }
bool Input::AppReturned() { return Engine::Current().input().appReturned; }

}  // namespace gf
