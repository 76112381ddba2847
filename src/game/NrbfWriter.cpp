/*
 * Serializes a profile by appending its records to a growing byte buffer in the order the reader
 * expects them. Member names, type codes and values are all produced by walking the same member
 * list, which keeps the three runs aligned without any index being stored.
 */
#include "game/NrbfWriter.h"

#include <bit>
#include <type_traits>
#include <utility>

#include "game/Nrbf.h"

namespace {

// The root id and the object id must stay equal, because the reader refuses a class record that is
// not the root named by the header.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kLibraryId = 2;

class Stream {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(Nrbf::RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Each byte takes the low seven bits, with the high bit set while more follow. A length of
        // 200 is written as C8 01, and one below 128 takes a single byte.
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so this is the last call on a stream.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::WritePlayerData(const PlayerData& data, std::string_view libraryName) {
    const auto& members = PlayerData::Members();
    Stream out;

    out.Record(Nrbf::RecordType::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(kHeaderId);
    out.Int32(Nrbf::MajorVersion);
    out.Int32(Nrbf::MinorVersion);

    out.Record(Nrbf::RecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(libraryName);

    out.Record(Nrbf::RecordType::ClassWithMembersAndTypes);
    out.Int32(kObjectId);
    out.String(PlayerData::ClassName);
    out.Int32(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) out.String(member.name);
    for (std::size_t i = 0; i < members.size(); ++i) out.Byte(static_cast<std::uint8_t>(Nrbf::BinaryType::Primitive));
    for (const auto& member : members) out.Byte(static_cast<std::uint8_t>(Nrbf::TypeOf(member)));
    // Repeats the id declared in the library record; the reader compares the two.
    out.Int32(kLibraryId);

    // Must follow the order of the names above, since nothing in the values themselves identifies
    // a member.
    for (const auto& member : members) {
        std::visit(
            [&](auto field) {
                const auto& value = data.*field;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) out.Boolean(value);
                else if constexpr (std::is_same_v<Value, float>) out.Single(value);
                else out.Int32(value);
            },
            member.field);
    }

    out.Record(Nrbf::RecordType::MessageEnd);
    return out.Take();
}
