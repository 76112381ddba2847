/*
 * Answers from the current engine's input state at the time of the call; Touches hands out a
 * reference, not a copy.
 */
#include "platform/input/Input.h"

#include "platform/app/EngineParts.h"

namespace gf {

const std::vector<Touch>& Input::Touches() { return EngineParts::Current().input->touches; }
bool Input::BackKeyDown() { return EngineParts::Current().input->backKey; }
bool Input::AppLeft() { return EngineParts::Current().input->appLeft; }
bool Input::AppReturned() { return EngineParts::Current().input->appReturned; }

}  // namespace gf
