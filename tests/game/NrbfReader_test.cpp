/*
 * Exercises the profile reader from three sides: bytes made by the game's own writer, byte streams
 * laid out by hand or by another implementation, and streams damaged in one chosen place. Good
 * input must give back the members exactly, whatever the library name or member order. Bad input
 * must yield no profile and a reason, which the reader puts into the string passed to it. The
 * damage cases edit the fields of a Stream and then build its bytes, so that one fault at a time
 * reaches the reader and the reason shows which check caught it.
 */
#include "game/NrbfReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>

#include "game/NrbfWriter.h"
#include "game/ProfileStream.h"

namespace {

using namespace profile_stream;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Uses EXPECT rather than ASSERT, so one run reports each member that differs. A member added to
// PlayerData must be added here too, or its loss would go unnoticed.
void ExpectSame(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.experience, b.experience);
    EXPECT_EQ(a.emeralds, b.emeralds);
    EXPECT_EQ(Bits(a.timeRecord), Bits(b.timeRecord));
    EXPECT_EQ(a.pointRecord, b.pointRecord);
    EXPECT_EQ(a.boostAmmount, b.boostAmmount);
    EXPECT_EQ(a.shieldsAmmount, b.shieldsAmmount);
    EXPECT_EQ(a.startLife, b.startLife);
    EXPECT_EQ(a.slowTimeLvl, b.slowTimeLvl);
    EXPECT_EQ(a.shieldLvl, b.shieldLvl);
    EXPECT_EQ(a.boostLvl, b.boostLvl);
    EXPECT_EQ(a.movementLvl, b.movementLvl);
    EXPECT_EQ(a.laser, b.laser);
    EXPECT_EQ(a.missili, b.missili);
    EXPECT_EQ(a.wtf, b.wtf);
    EXPECT_EQ(a.musicOn, b.musicOn);
    EXPECT_EQ(a.soundOn, b.soundOn);
    EXPECT_EQ(a.pullMovement, b.pullMovement);
    EXPECT_EQ(Bits(a.speedMovement), Bits(b.speedMovement));
}

struct Sample {
    const char* name;
    PlayerData data;
};

// Starts from the defaults, so a sample needs to name only the members it is about.
PlayerData With(const std::function<void(PlayerData&)>& change) {
    PlayerData data;
    change(data);
    return data;
}

class NrbfRoundTripTest : public ::testing::TestWithParam<Sample> {};

TEST_P(NrbfRoundTripTest, EveryMemberComesBackToTheBit) {
    const auto& data = GetParam().data;
    std::string reason;
    const auto read = NrbfReader::ReadPlayerData(NrbfWriter::WritePlayerData(data), &reason);
    ASSERT_TRUE(read) << reason;
    ExpectSame(*read, data);
}

INSTANTIATE_TEST_SUITE_P(
    NrbfReader, NrbfRoundTripTest,
    ::testing::Values(
        Sample{"Defaults", PlayerData{}},
        Sample{"EveryMemberChanged", With([](PlayerData& d) {
                   d = {};
                   // The integers all differ from one another, so a value read into another
                   // integer's place fails the comparison. The three booleans share one value, and
                   // a mix-up among them would not show here.
                   d.level = 100, d.experience = 19963776, d.emeralds = 375000, d.timeRecord = 3725.0f;
                   d.pointRecord = 987654, d.boostAmmount = 3, d.shieldsAmmount = 4, d.startLife = 5;
                   d.slowTimeLvl = 6, d.shieldLvl = 7, d.boostLvl = 8, d.movementLvl = 9, d.laser = 1;
                   d.missili = 1234, d.wtf = -4321, d.musicOn = false, d.soundOn = false, d.pullMovement = false;
                   d.speedMovement = 0.1f;
               })},
        Sample{"IntegerExtremes", With([](PlayerData& d) {
                   d.level = INT32_MIN, d.experience = INT32_MAX, d.emeralds = -1, d.missili = INT32_MAX;
                   d.wtf = INT32_MIN, d.shieldLvl = 0;
               })},
        Sample{"QuietNaNWithPayload", With([](PlayerData& d) {
                   // Both are quiet NaNs with extra bits set, the second one negative. A reader
                   // that went through arithmetic or text could return some other NaN, which only
                   // the bit comparison notices.
                   d.timeRecord = FromBits(0x7fc12345);
                   d.speedMovement = FromBits(0xffc00001);
               })},
        Sample{"SignallingNaN", With([](PlayerData& d) { d.timeRecord = FromBits(0x7f800001); })},
        Sample{"NegativeZero", With([](PlayerData& d) { d.speedMovement = -0.0f; })},
        Sample{"Denormals", With([](PlayerData& d) {
                   // The smallest positive denormal, and below it the negative denormal of largest
                   // magnitude; flushing denormals to zero would lose both.
                   d.timeRecord = std::numeric_limits<float>::denorm_min();
                   d.speedMovement = FromBits(0x807fffff);
               })},
        Sample{"Infinities", With([](PlayerData& d) {
                   d.timeRecord = std::numeric_limits<float>::infinity();
                   d.speedMovement = -std::numeric_limits<float>::infinity();
               })},
        Sample{"LargestFloat", With([](PlayerData& d) { d.timeRecord = std::numeric_limits<float>::max(); })}),
    [](const auto& info) { return std::string(info.param.name); });

struct LibraryCase {
    const char* name;
    // A std::string and not a char pointer, because one case holds a zero byte in the middle and
    // would be cut off there.
    std::string library;
};

class NrbfLibraryNameTest : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(NrbfLibraryNameTest, AnyLibraryNameLoads) {
    PlayerData data;
    data.emeralds = 77;
    std::string reason;
    const auto read = NrbfReader::ReadPlayerData(NrbfWriter::WritePlayerData(data, GetParam().library), &reason);
    ASSERT_TRUE(read) << reason;
    EXPECT_EQ(read->emeralds, 77);
}

// The name is free text to the reader, so these cases vary its length and bytes. 200 bytes need a
// length prefix of two bytes: 200 is 72 + 1 * 128, written c8 01. The last case passes its length
// of 12 explicitly, which keeps the zero byte and what follows it.
INSTANTIATE_TEST_SUITE_P(NrbfReader, NrbfLibraryNameTest,
                         ::testing::Values(LibraryCase{"Empty", ""}, LibraryCase{"Short", "Lib"},
                                           LibraryCase{"Qualified", "Another.Game, Version=2.4.0.0, Culture=neutral, PublicKeyToken=null"},
                                           LibraryCase{"TwoHundredBytes", std::string(200, 'x')},
                                           LibraryCase{"Utf8", "Bibliothek \xc3\xa4\xe2\x9c\x93"},
                                           LibraryCase{"NotUtf8", std::string("\xff\xfe\x00not utf-8", 12)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A profile as another writer of the format would plausibly produce it: its own library name and
// numbering (library 7, root object 3, used consistently), and the members sorted by name.
TEST(NrbfReader, LoadsAProfileFromAnotherWriterByMemberName) {
    // Integers are little-endian, so 03000000 is 3. After the root come the header id -1 and the
    // format version, 1 and then 0.
    Bytes stream = Hex("00 03000000 ffffffff 01000000 00000000");  // header: root object 3
    Append(stream, Hex("0c 07000000"));
    Append(stream, Lps("Other.Saves, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null"));
    // The class record's object id has to equal the root named in the header.
    Append(stream, Hex("05 03000000"));
    Append(stream, Lps("PlayerData"));
    // 0x13 is 19, the number of names, of binary types and of primitive types that follow.
    Append(stream, Hex("13000000"));
    for (const char* name : {"boostAmmount", "boostLvl", "emeralds", "experience", "laser", "level", "missili",
                             "movementLvl", "musicOn", "pointRecord", "pullMovement", "shieldLvl", "shieldsAmmount",
                             "slowTimeLvl", "soundOn", "speedMovement", "startLife", "timeRecord", "wtf"})
        Append(stream, Lps(name));
    Append(stream, Bytes(19, 0x00));
    // One code for each name in the same order: 08 is a 32-bit integer, 01 a boolean, 0b a single.
    // The ninth is 01 because musicOn is the ninth name.
    Append(stream, Hex("08 08 08 08 08 08 08 08 01 08 01 08 08 08 01 0b 08 0b 08"));
    // The class points back to the library declared above by repeating its id.
    Append(stream, Hex("07000000"));
    // Values follow the order of the names and carry no tags, so a single wrong width would shift
    // all the later ones. Apart from laser, the integers count up from 11 to 23, which makes a
    // misplaced one easy to spot. 00007040 is 0x40700000, or 3.75, and 0000b542 is 0x42b50000, or
    // 90.5. The closing 0b is the end record, not a type code.
    Append(stream, Hex("0b000000 0c000000 0d000000 0e000000 01000000 0f000000"  // boostAmmount ... level
                       "10000000 11000000 00 12000000 01 13000000"             // missili ... shieldLvl
                       "14000000 15000000 00 00007040 16000000 0000b542"       // shieldsAmmount ... timeRecord
                       "17000000"                                              // wtf
                       "0b"));

    std::string reason;
    const auto read = NrbfReader::ReadPlayerData(stream, &reason);
    ASSERT_TRUE(read) << reason;
    EXPECT_EQ(read->boostAmmount, 11);
    EXPECT_EQ(read->boostLvl, 12);
    EXPECT_EQ(read->emeralds, 13);
    EXPECT_EQ(read->experience, 14);
    EXPECT_EQ(read->laser, 1);
    EXPECT_EQ(read->level, 15);
    EXPECT_EQ(read->missili, 16);
    EXPECT_EQ(read->movementLvl, 17);
    EXPECT_FALSE(read->musicOn);
    EXPECT_EQ(read->pointRecord, 18);
    EXPECT_TRUE(read->pullMovement);
    EXPECT_EQ(read->shieldLvl, 19);
    EXPECT_EQ(read->shieldsAmmount, 20);
    EXPECT_EQ(read->slowTimeLvl, 21);
    EXPECT_FALSE(read->soundOn);
    EXPECT_EQ(read->speedMovement, 3.75f);
    EXPECT_EQ(read->startLife, 22);
    EXPECT_EQ(read->timeRecord, 90.5f);
    EXPECT_EQ(read->wtf, 23);
}

// These bytes do not come from NrbfWriter, so a mistake shared by reader and writer cannot cancel
// itself out as it could in a round trip.
TEST(NrbfReader, LoadsAProfileWrittenByAnotherImplementation) {
    std::string reason;
    const auto read = NrbfReader::ReadPlayerData(ForeignProfileBytes(), &reason);
    ASSERT_TRUE(read) << reason;
    ExpectSame(*read, ForeignProfile());
}

TEST(NrbfReader, EveryTruncationIsRejectedWithAReason) {
    const Bytes whole = NrbfWriter::WritePlayerData(PlayerData{});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Declared inside the loop so that a reason left from a shorter prefix cannot satisfy the
        // check for this one.
        std::string reason;
        EXPECT_FALSE(NrbfReader::ReadPlayerData(std::span(whole).first(length), &reason)) << length << " bytes";
        EXPECT_FALSE(reason.empty()) << length << " bytes";
    }
}

TEST(NrbfReader, BytesAfterTheEndRecordAreRejected) {
    Bytes bytes = NrbfWriter::WritePlayerData(PlayerData{});
    bytes.push_back(0);
    std::string reason;
    EXPECT_FALSE(NrbfReader::ReadPlayerData(bytes, &reason));
    EXPECT_NE(reason.find("1 bytes after the end record"), std::string::npos) << reason;
}

struct Damage {
    const char* name;
    std::function<void(Stream&)> apply;
    // Matched as a substring, since the full reason can also carry details such as the byte
    // position.
    const char* reason;  // a part of the reason given
};

class NrbfDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(NrbfDamageTest, IsRejectedWithItsReason) {
    Stream stream;
    // The untouched stream must load first; otherwise the rejection below could have a cause other
    // than the damage.
    ASSERT_TRUE(NrbfReader::ReadPlayerData(stream.Build()));
    GetParam().apply(stream);
    std::string reason;
    EXPECT_FALSE(NrbfReader::ReadPlayerData(stream.Build(), &reason));
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
}

// The reference points into the stream's own list, so edits through it reach Build(). A misspelt
// name throws instead of leaving the stream undamaged.
Member& Find(Stream& s, std::string_view name) {
    for (auto& m : s.members)
        if (m.name == name) return m;
    throw std::logic_error("no such member");
}

// Each case keeps the rest of the stream consistent so that the intended check is the one that
// fires. Renaming "wtf" to "missili" leaves 19 members, which gets past the count and reaches the
// duplicate check. Marking "emeralds" as a single keeps its four bytes, so only the type code
// gives it away. For the lengths, ff ff ff ff 0f decodes to 4294967295, more than a signed 32-bit
// integer holds, while ff ff ff ff 07 is 2147483647, which fits but runs far past the end of the
// data.
INSTANTIATE_TEST_SUITE_P(
    NrbfReader, NrbfDamageTest,
    ::testing::Values(
        Damage{"AnotherClass", [](Stream& s) { s.className = "Game.PlayerData"; }, "class is \"Game.PlayerData\""},
        Damage{"ClassNameCase", [](Stream& s) { s.className = "playerData"; }, "class is \"playerData\""},
        Damage{"MemberMissing", [](Stream& s) { s.members.pop_back(); }, "class has 18 members, expected 19"},
        Damage{"ExtraMember",
               [](Stream& s) { s.members.push_back({"missiles", kInt32, I32(0)}); },
               "class has 20 members, expected 19"},
        Damage{"RenamedMember", [](Stream& s) { Find(s, "missili").name = "missile"; }, "unknown member \"missile\""},
        Damage{"DuplicateMember", [](Stream& s) { Find(s, "wtf").name = "missili"; }, "\"missili\" appears twice"},
        Damage{"Int64InsteadOfInt32",
               [](Stream& s) {
                   // Type and value change together: the eight bytes suit the wider type, so the
                   // members after this one stay aligned.
                   auto& m = Find(s, "level");
                   m.primitive = 9;
                   m.value = Hex("01000000 00000000");
               },
               "\"level\" has primitive type 9, expected 8"},
        Damage{"SingleInsteadOfInt32", [](Stream& s) { Find(s, "emeralds").primitive = kSingle; },
               "\"emeralds\" has primitive type 11, expected 8"},
        Damage{"Int32InsteadOfBoolean",
               [](Stream& s) {
                   auto& m = Find(s, "soundOn");
                   m.primitive = kInt32;
                   m.value = I32(1);
               },
               "\"soundOn\" has primitive type 8, expected 1"},
        Damage{"DoubleInsteadOfSingle",
               [](Stream& s) {
                   // The eight bytes are a valid double, 2.5, so nothing but the type is wrong.
                   auto& m = Find(s, "speedMovement");
                   m.primitive = 6;
                   m.value = Hex("00000000 00000440");
               },
               "\"speedMovement\" has primitive type 6, expected 11"},
        Damage{"StringMember", [](Stream& s) { Find(s, "laser").binaryType = 1; }, "\"laser\" is not a primitive"},
        Damage{"UnknownLibrary", [](Stream& s) { s.classLibraryId = 3; }, "class refers to library 3"},
        Damage{"RootIsAnotherObject", [](Stream& s) { s.rootId = 5; }, "root"},
        Damage{"FormatVersion", [](Stream& s) { s.majorVersion = 2; }, "unsupported format version 2.0"},
        Damage{"MinorVersion", [](Stream& s) { s.minorVersion = 1; }, "unsupported format version 1.1"},
        Damage{"NoHeader", [](Stream& s) { s.headerRecord = 1; }, "expected the header record"},
        Damage{"ClassWithoutTypes", [](Stream& s) { s.classRecord = 3; }, "expected the class record"},
        Damage{"SystemClass", [](Stream& s) { s.classRecord = 4; }, "expected the class record"},
        Damage{"NoLibrary", [](Stream& s) { s.libraryRecord = 5; }, "expected the library record"},
        Damage{"AnotherRecordBeforeTheEnd", [](Stream& s) { s.end = Hex("06 0b"); }, "expected the end record"},
        Damage{"NegativeMemberCount", [](Stream& s) { s.memberCount = -1; }, "class has -1 members"},
        Damage{"CountSaysMoreThanThereAre", [](Stream& s) { s.memberCount = 20; }, "class has 20 members"},
        Damage{"LengthPrefixOfSixBytes", [](Stream& s) { s.libraryName = Hex("80 80 80 80 80 00"); },
               "malformed length"},
        Damage{"LengthPrefixBeyondInt32", [](Stream& s) { s.libraryName = Hex("ff ff ff ff 0f"); },
               "malformed length"},
        Damage{"LengthPastTheEnd", [](Stream& s) { s.libraryName = Hex("ff ff ff ff 07"); }, "malformed length"}),
    [](const auto& info) { return std::string(info.param.name); });

// Other readers of the format take any byte but 0 as true; a benign byte must cost no progress.
TEST(NrbfReader, ABooleanByteOtherThanZeroOrOneReadsAsTrue) {
    for (const std::uint8_t byte : {2, 0x7F, 0xFF}) {
        Stream stream;
        Find(stream, "musicOn").value = {byte};
        Find(stream, "soundOn").value = {0};
        std::string reason;
        const auto data = NrbfReader::ReadPlayerData(stream.Build(), &reason);
        // The cast prints a number; a std::uint8_t would be streamed as a character.
        ASSERT_TRUE(data) << int(byte) << ": " << reason;
        EXPECT_TRUE(data->musicOn) << int(byte);
        EXPECT_FALSE(data->soundOn);
        // Written back the only way the writer writes a true.
        Find(stream, "musicOn").value = {1};
        // Comparing whole streams also shows that the odd byte is not carried along and that no
        // other member changed. The library name is passed because it is part of the bytes
        // compared.
        EXPECT_EQ(NrbfWriter::WritePlayerData(*data, "Lib"), stream.Build());
    }
}

TEST(NrbfReader, ALengthPrefixOfFiveBytesIsRead) {
    Stream stream;
    // Each byte gives seven bits, lowest first, and its high bit says that another follows: 83
    // gives 3, and the other four add nothing.
    stream.libraryName = Hex("83 80 80 80 00");  // 3, padded to the longest prefix
    Append(stream.libraryName, Bytes{'L', 'i', 'b'});
    std::string reason;
    EXPECT_TRUE(NrbfReader::ReadPlayerData(stream.Build(), &reason)) << reason;
}

TEST(NrbfReader, AnEmptyFileIsRejected) {
    std::string reason;
    EXPECT_FALSE(NrbfReader::ReadPlayerData({}, &reason));
    // Compared in full, unlike the reasons above, so the wording and the byte position are both
    // fixed here.
    EXPECT_EQ(reason, "byte 0: file ends before the header record");
}

}  // namespace
