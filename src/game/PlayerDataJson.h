#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/PlayerData.h"

/// The record as one JSON object, members by name in file order. A float shows its exact value
/// (as a double, which holds every float exactly); a float that is not finite, which JSON cannot
/// hold as a number, shows as a string: "Infinity", "-Infinity" or "NaN (0x7fc00000)" with its bits.
nlohmann::ordered_json ToJson(const PlayerData& data);
