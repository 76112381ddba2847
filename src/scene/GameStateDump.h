#pragma once

#include <nlohmann/json.hpp>

/// The game's part of the state dump: the manager's, the ship's, the steering's and the laser's
/// fields by their own names.
nlohmann::json DumpGameState();
