/*
 * Builds an ordered JSON object from a profile record by visiting each entry of
 * PlayerData::Members(), so a member added to that table appears here without further change.
 */
#include "game/PlayerDataJson.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace {

// Non-finite values become strings because the library would dump them as null. For NaN the raw
// bits are printed, which keeps different NaNs apart.
nlohmann::ordered_json FloatJson(float value) {
    if (std::isfinite(value)) return static_cast<double>(value);
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    std::snprintf(text, sizeof text, "NaN (0x%08x)", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

}  // namespace

nlohmann::ordered_json ToJson(const PlayerData& data) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& member : PlayerData::Members()) {
        std::visit(
            [&](auto field) {
                const auto& value = data.*field;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>)
                    json[std::string(member.name)] = FloatJson(value);
                else
                    json[std::string(member.name)] = value;
            },
            member.field);
    }
    return json;
}
