#pragma once

#include <nlohmann/json.hpp>

namespace gf {
class Engine;
}

/// The state after the last frame: frame, time scale, the game's own fields, the number of
/// active objects per tag and per component class
/// ("counts": {"tags": ..., "components": ...}), the log's kept lines in order ("log") and how
/// many earlier ones it no longer holds ("logDropped").
nlohmann::json DumpState(gf::Engine& engine);
