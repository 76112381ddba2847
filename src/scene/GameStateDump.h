#pragma once

#include <nlohmann/json.hpp>

/// The game's part of the state dump: the manager's, the ship's, the steering's, the laser's, the
/// shop's and the pause view's fields by their own names.
nlohmann::json DumpGameState();
