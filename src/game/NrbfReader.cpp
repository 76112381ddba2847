/*
 * Parses a profile stream in one forward pass and gives up at the first thing that differs from
 * the expected layout. A bounds-checked cursor hands out raw values, and the parser on top of it
 * runs one stage per record, noting the byte offset and cause of a failure. Ids read by the early
 * stages are checked by the class stage, which also works out the member order that the value
 * stage depends on. The stages therefore have to run in stream order, and a profile comes out only
 * when all of them succeed.
 */
#include "game/NrbfReader.h"

#include <array>
#include <bit>
#include <string_view>

#include "game/Nrbf.h"

namespace {

/// Reads little-endian values off the front of the stream; every read checks what is left.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Left() const { return bytes_.size() - offset_; }

    bool Byte(std::uint8_t& value) {
        if (Left() < 1) return false;
        value = bytes_[offset_++];
        return true;
    }
    // The length is tested before anything is read, so a failed call leaves the offset where it
    // was. Building the number by shifts makes the result independent of the machine's byte order:
    // 2C 01 00 00 gives 300.
    bool Int32(std::int32_t& value) {
        if (Left() < 4) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
        offset_ += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    /// A length-prefixed string; false when the prefix is malformed or the text runs past the end.
    bool String(std::string_view& text) {
        std::uint32_t length = 0;
        // The loop needs no bound of its own. A fifth byte above 0x07 is refused, and one up to
        // 0x07 has its high bit clear, which ends the loop. As an example, AC 02 gives 0x2C + (2
        // << 7) = 300.
        for (int i = 0;; ++i) {
            std::uint8_t part = 0;
            if (!Byte(part)) return false;
            // The fifth byte carries only the top bits of a non-negative Int32.
            if (i == Nrbf::MaxLengthPrefixBytes - 1 && part > 0x07) return false;
            length |= std::uint32_t{part & 0x7Fu} << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        // Compared with what is left rather than added to the offset, so a huge length cannot wrap
        // around. On failure the prefix has already been consumed.
        if (length > Left()) return false;
        // The text is a view into the caller's bytes, not a copy, and is valid only as long as
        // they are.
        text = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// Holds the state of a single parse. The cursor never goes back, so each stream needs a new
// parser.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    std::optional<PlayerData> Parse() {
        // The && chain stops at the first failing stage, which keeps the reason of that failure
        // and prevents a half-filled data_ from being returned.
        if (Header() && Library() && Class() && Values() && End()) return data_;
        return std::nullopt;
    }
    const std::string& Reason() const { return reason_; }

private:
    // The result is false in every case, so a failing check can record its reason and return in
    // one expression, also at the end of an || chain.
    bool Fail(std::size_t at, std::string what) {
        reason_ = "byte " + std::to_string(at) + ": " + std::move(what);
        return false;
    }
    bool Byte(std::uint8_t& value, std::string_view what) {
        return in_.Byte(value) || Fail(in_.Offset(), "file ends inside " + std::string(what));
    }
    bool Int32(std::int32_t& value, std::string_view what) {
        const std::size_t at = in_.Offset();
        return in_.Int32(value) || Fail(at, "file ends inside " + std::string(what));
    }
    bool String(std::string_view& text, std::string_view what) {
        // Taken before the read because a failed string read may already have moved past its
        // length prefix; the message should point at the start of the string.
        const std::size_t at = in_.Offset();
        return in_.String(text) ||
               Fail(at, std::string(what) + " has a malformed length or runs past the end of the file");
    }
    bool Expect(Nrbf::RecordType type, std::string_view name);

    bool Header();
    bool Library();
    bool Class();
    bool Values();
    bool End();

    Cursor in_;
    std::string reason_;

    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;
    /// For each member in stream order, its index in PlayerData::Members().
    std::array<std::size_t, PlayerData::MemberCount> order_{};
    PlayerData data_;
};

bool Parser::Expect(Nrbf::RecordType type, std::string_view name) {
    const std::size_t at = in_.Offset();
    std::uint8_t code = 0;
    if (!in_.Byte(code)) return Fail(at, "file ends before the " + std::string(name) + " record");
    if (code != static_cast<std::uint8_t>(type))
        return Fail(at, "expected the " + std::string(name) + " record (type " + std::to_string(static_cast<int>(type)) +
                            "), found record type " + std::to_string(code));
    return true;
}

bool Parser::Header() {
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!Expect(Nrbf::RecordType::SerializedStreamHeader, "header")) return false;
    // Marks the start of the header's body, just after the type byte. A wrong version is thus
    // reported at byte 1, not at the version numbers themselves.
    const std::size_t at = in_.Offset();
    // The header id only matters for remoting headers, which a profile never carries.
    if (!Int32(rootId_, "the header") || !Int32(headerId, "the header") || !Int32(major, "the header") ||
        !Int32(minor, "the header"))
        return false;
    if (major != Nrbf::MajorVersion || minor != Nrbf::MinorVersion)
        return Fail(at, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
}

bool Parser::Library() {
    std::string_view name;
    // The name has to be read even though it is not used, since its length decides where the class
    // record begins.
    return Expect(Nrbf::RecordType::BinaryLibrary, "library") && Int32(libraryId_, "the library record") &&
           String(name, "the library name");
}

bool Parser::Class() {
    const auto& members = PlayerData::Members();
    if (!Expect(Nrbf::RecordType::ClassWithMembersAndTypes, "class")) return false;

    // Offsets are saved ahead of the reads so that each message can name the field at fault. The
    // class name is tested before the object id, although it follows it in the stream, so a stream
    // of some other class is reported as that first.
    const std::size_t objectAt = in_.Offset();
    std::int32_t objectId = 0;
    std::string_view className;
    if (!Int32(objectId, "the class record")) return false;
    const std::size_t nameAt = in_.Offset();
    if (!String(className, "the class name")) return false;
    if (className != PlayerData::ClassName)
        return Fail(nameAt, "class is \"" + std::string(className) + "\", expected \"" +
                                std::string(PlayerData::ClassName) + "\"");
    if (objectId != rootId_)
        return Fail(objectAt, "the class record is object " + std::to_string(objectId) +
                                  ", but the header names object " + std::to_string(rootId_) + " as the root");

    const std::size_t countAt = in_.Offset();
    std::int32_t count = 0;
    if (!Int32(count, "the class record")) return false;
    if (count != static_cast<std::int32_t>(members.size()))
        return Fail(countAt, "class has " + std::to_string(count) + " members, expected " +
                                 std::to_string(members.size()));

    // The count equals the number of known members, and unknown or repeated names are refused, so
    // none can be missing either. After this loop order_ is a permutation: if the first name in
    // the stream is the fourth in Members(), order_[0] is 3.
    std::array<bool, PlayerData::MemberCount> seen{};
    for (auto& index : order_) {
        const std::size_t at = in_.Offset();
        std::string_view name;
        if (!String(name, "a member name")) return false;
        index = 0;
        while (index < members.size() && members[index].name != name) ++index;
        if (index == members.size()) return Fail(at, "unknown member \"" + std::string(name) + "\"");
        if (seen[index]) return Fail(at, "member \"" + std::string(name) + "\" appears twice");
        seen[index] = true;
    }
    // The type information comes as two separate runs, first one binary type for each member and
    // then the primitive types, so these loops cannot be merged. Requiring Primitive throughout is
    // what makes the second run exactly one byte per member.
    for (const auto index : order_) {
        const std::size_t at = in_.Offset();
        std::uint8_t binaryType = 0;
        if (!Byte(binaryType, "the member types")) return false;
        if (binaryType != static_cast<std::uint8_t>(Nrbf::BinaryType::Primitive))
            return Fail(at, "member \"" + std::string(members[index].name) + "\" is not a primitive (binary type " +
                                std::to_string(binaryType) + ")");
    }
    for (const auto index : order_) {
        const std::size_t at = in_.Offset();
        std::uint8_t primitive = 0;
        if (!Byte(primitive, "the member types")) return false;
        // The expected code comes from the field's own C++ type. Values() relies on this match
        // when it picks how many bytes to read.
        const auto expected = static_cast<std::uint8_t>(Nrbf::TypeOf(members[index]));
        if (primitive != expected)
            return Fail(at, "member \"" + std::string(members[index].name) + "\" has primitive type " +
                                std::to_string(primitive) + ", expected " + std::to_string(expected));
    }

    const std::size_t libraryAt = in_.Offset();
    std::int32_t classLibraryId = 0;
    if (!Int32(classLibraryId, "the class record")) return false;
    if (classLibraryId != libraryId_)
        return Fail(libraryAt, "class refers to library " + std::to_string(classLibraryId) +
                                   ", but the stream declares library " + std::to_string(libraryId_));
    return true;
}

bool Parser::Values() {
    const auto& members = PlayerData::Members();
    // Values carry no tags or names; only their position says which member they belong to. Each is
    // read with the width of its field, one byte for a bool and four for the rest, so a single
    // wrong width would shift everything after it.
    for (const auto index : order_) {
        const auto what = [&] { return "the value of \"" + std::string(members[index].name) + "\""; };
        const bool ok = std::visit(
            [&](auto field) {
                auto& target = data_.*field;
                using Value = std::remove_reference_t<decltype(target)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    std::uint8_t byte = 0;
                    if (!Byte(byte, what())) return false;
                    target = byte != 0;  // as other readers of the format take it; the writer writes 0 or 1
                } else {
                    std::int32_t bits = 0;
                    if (!Int32(bits, what())) return false;
                    // A float shares the four-byte read and is then reinterpreted, not converted:
                    // the bits 0x3F800000 become 1.0.
                    if constexpr (std::is_same_v<Value, float>) target = std::bit_cast<float>(bits);
                    else target = bits;
                }
                return true;
            },
            members[index].field);
        if (!ok) return false;
    }
    return true;
}

bool Parser::End() {
    if (!Expect(Nrbf::RecordType::MessageEnd, "end")) return false;
    if (in_.Left() != 0) return Fail(in_.Offset(), std::to_string(in_.Left()) + " bytes after the end record");
    return true;
}

}  // namespace

std::optional<PlayerData> NrbfReader::ReadPlayerData(std::span<const std::uint8_t> bytes, std::string* reason) {
    Parser parser(bytes);
    auto data = parser.Parse();
    // The reason is written only on failure; after a success the caller's string keeps its old
    // content.
    if (!data && reason) *reason = parser.Reason();
    return data;
}
