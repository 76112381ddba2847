#pragma once

#include <nlohmann/json.hpp>

/// The game's part of the state dump: the manager's, the ship's and the steering's fields by
/// their own names.
nlohmann::json DumpGameState();
