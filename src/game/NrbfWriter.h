#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/PlayerData.h"

/// Writes a profile as a binary serialization stream: header, library, one class record with
/// member names and types, the member values, end record.
class NrbfWriter {
public:
    NrbfWriter() = delete;

    /// The identity of the library that declares the record type, as written into new profiles.
    static constexpr std::string_view LibraryName = "Glidefire, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// The complete stream for `data`; 344 bytes plus the library name's length below 128 bytes.
    static std::vector<std::uint8_t> WritePlayerData(const PlayerData& data, std::string_view libraryName = LibraryName);
};
