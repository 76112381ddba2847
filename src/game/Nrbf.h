#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/PlayerData.h"

/// Record and type codes of the binary stream format of the profile file, shared by its writer
/// and reader.
namespace Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t { Primitive = 0 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;

/// A length prefix is 7 bits a byte, least significant group first; at most 5 bytes for an Int32.
inline constexpr int MaxLengthPrefixBytes = 5;

/// The primitive type a profile member is stored as.
inline PrimitiveType TypeOf(const PlayerData::Member& member) {
    return std::visit(
        [](auto field) {
            using Value = std::remove_reference_t<decltype(std::declval<PlayerData&>().*field)>;
            if constexpr (std::is_same_v<Value, bool>) return PrimitiveType::Boolean;
            else if constexpr (std::is_same_v<Value, float>) return PrimitiveType::Single;
            else return PrimitiveType::Int32;
        },
        member.field);
}

}  // namespace Nrbf
