#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/PlayerData.h"

/// Strict reader of a profile stream: accepts exactly a header, one library, one "PlayerData"
/// class record whose members are the profile's 19 primitives (located by name, in any order),
/// their values and the end record. The library name is not checked.
class NrbfReader {
public:
    NrbfReader() = delete;

    /// The record held by `bytes`; none, with a one-line reason, for anything else. Never reads
    /// outside `bytes`, whatever they hold.
    static std::optional<PlayerData> ReadPlayerData(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
};
