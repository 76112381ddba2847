/*
 * Hands the engine its target frame rate as the component is created.
 */
#include "game/ApplicationSet.h"

#include "platform/app/EngineCalls.h"

void ApplicationSet::OnCreate() { gf::SetTargetFrameRate(TargetFrameRate); }
