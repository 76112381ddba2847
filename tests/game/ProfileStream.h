#pragma once

// Builds profile streams byte by byte, independently of the game's writer, so the tests can state
// the file layout and craft the streams other writers (or damaged files) would hold.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/PlayerData.h"

namespace profile_stream {

using Bytes = std::vector<std::uint8_t>;

inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

inline Bytes I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)};
}
inline Bytes F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
inline Bytes Bool(bool value) { return {std::uint8_t(value ? 1 : 0)}; }

/// A length-prefixed string with the shortest 7-bit length prefix.
inline Bytes Lps(std::string_view text) {
    Bytes out;
    auto length = static_cast<std::uint32_t>(text.size());
    for (; length >= 0x80; length >>= 7) out.push_back(std::uint8_t(length | 0x80));
    out.push_back(std::uint8_t(length));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

/// "00 01ff" -> {0x00, 0x01, 0xff}; spaces are ignored.
inline Bytes Hex(std::string_view text) {
    Bytes out;
    int pending = -1;
    for (const char c : text) {
        if (c == ' ') continue;
        const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : c - 'A' + 10;
        if (pending < 0) {
            pending = digit;
        } else {
            out.push_back(std::uint8_t(pending * 16 + digit));
            pending = -1;
        }
    }
    return out;
}

constexpr std::uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11;

struct Member {
    std::string name;
    std::uint8_t primitive;
    Bytes value;
    std::uint8_t binaryType = 0;  // Primitive
};

/// The profile's members in file order, holding `data`'s values.
inline std::vector<Member> MembersOf(const PlayerData& d) {
    return {
        {"level", kInt32, I32(d.level)},
        {"experience", kInt32, I32(d.experience)},
        {"emeralds", kInt32, I32(d.emeralds)},
        {"timeRecord", kSingle, F32(d.timeRecord)},
        {"pointRecord", kInt32, I32(d.pointRecord)},
        {"boostAmmount", kInt32, I32(d.boostAmmount)},
        {"shieldsAmmount", kInt32, I32(d.shieldsAmmount)},
        {"startLife", kInt32, I32(d.startLife)},
        {"slowTimeLvl", kInt32, I32(d.slowTimeLvl)},
        {"shieldLvl", kInt32, I32(d.shieldLvl)},
        {"boostLvl", kInt32, I32(d.boostLvl)},
        {"movementLvl", kInt32, I32(d.movementLvl)},
        {"laser", kInt32, I32(d.laser)},
        {"missili", kInt32, I32(d.missili)},
        {"wtf", kInt32, I32(d.wtf)},
        {"musicOn", kBoolean, Bool(d.musicOn)},
        {"soundOn", kBoolean, Bool(d.soundOn)},
        {"pullMovement", kBoolean, Bool(d.pullMovement)},
        {"speedMovement", kSingle, F32(d.speedMovement)},
    };
}

/// Every field of the stream, each open to change, with the values a well-formed profile holds.
struct Stream {
    std::uint8_t headerRecord = 0;
    std::int32_t rootId = 1, headerId = -1, majorVersion = 1, minorVersion = 0;
    std::uint8_t libraryRecord = 12;
    std::int32_t libraryId = 2;
    Bytes libraryName = Lps("Lib");
    std::uint8_t classRecord = 5;
    std::int32_t objectId = 1;
    std::string className = "PlayerData";
    std::optional<std::int32_t> memberCount;  // the number of members when not set
    std::vector<Member> members = MembersOf(PlayerData{});
    std::int32_t classLibraryId = 2;
    Bytes end = {11};

    Bytes Build() const {
        Bytes out{headerRecord};
        for (const auto id : {rootId, headerId, majorVersion, minorVersion}) Append(out, I32(id));
        out.push_back(libraryRecord);
        Append(out, I32(libraryId));
        Append(out, libraryName);
        out.push_back(classRecord);
        Append(out, I32(objectId));
        Append(out, Lps(className));
        Append(out, I32(memberCount.value_or(static_cast<std::int32_t>(members.size()))));
        for (const auto& m : members) Append(out, Lps(m.name));
        for (const auto& m : members) out.push_back(m.binaryType);
        for (const auto& m : members) out.push_back(m.primitive);
        Append(out, I32(classLibraryId));
        for (const auto& m : members) Append(out, m.value);
        Append(out, end);
        return out;
    }
};

/// A profile written by another implementation of the stream format's serializer (not by the
/// game's writer), for a "PlayerData" class declared with the profile's 19 fields in file order, in
/// a library named kForeignLibrary, holding the values of ForeignProfile() below.
inline constexpr std::string_view kForeignLibrary = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline Bytes ForeignProfileBytes() {
    return Hex(
        "0001000000ffffffff01000000000000000c020000003a67656e2c2056657273696f6e3d302e302e302e302c2043756c"
        "747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000a506c61796572446174"
        "6113000000056c6576656c0a657870657269656e636508656d6572616c64730a74696d655265636f72640b706f696e74"
        "5265636f72640c626f6f7374416d6d6f756e740e736869656c6473416d6d6f756e740973746172744c6966650b736c6f"
        "7754696d654c766c09736869656c644c766c08626f6f73744c766c0b6d6f76656d656e744c766c056c61736572076d69"
        "7373696c6903777466076d757369634f6e07736f756e644f6e0c70756c6c4d6f76656d656e740d73706565644d6f7665"
        "6d656e74000000000000000000000000000000000000000808080b08080808080808080808080101010b020000002500"
        "000040e20100cd81010000d8684592100000030000000400000002000000050000000000000007000000080000000100"
        "000009000000f6ffffff000100333353400b");
}
inline PlayerData ForeignProfile() {
    PlayerData d;
    d.level = 37, d.experience = 123456, d.emeralds = 98765, d.timeRecord = 3725.5f, d.pointRecord = 4242;
    d.boostAmmount = 3, d.shieldsAmmount = 4, d.startLife = 2, d.slowTimeLvl = 5, d.shieldLvl = 0, d.boostLvl = 7;
    d.movementLvl = 8, d.laser = 1, d.missili = 9, d.wtf = -10, d.musicOn = false, d.soundOn = true;
    d.pullMovement = false, d.speedMovement = 3.3f;
    return d;
}

}  // namespace profile_stream
