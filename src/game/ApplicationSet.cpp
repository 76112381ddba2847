#include "game/ApplicationSet.h"

#include "platform/app/Engine.h"

void ApplicationSet::OnCreate() { gf::SetTargetFrameRate(TargetFrameRate); }
