#include "scene/GameStateDump.h"

nlohmann::json DumpGameState() { return nlohmann::json::object(); }
