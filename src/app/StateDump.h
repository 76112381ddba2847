#pragma once

#include <nlohmann/json.hpp>

namespace gf {
class Engine;
}

/// The state after the last frame: frame, time scale, the game's own fields, the number of
/// active objects per tag and per component class
/// ("counts": {"tags": ..., "components": ...}), and every log line in order.
nlohmann::json DumpState(gf::Engine& engine);
