/*
 * Compares what NrbfWriter::WritePlayerData returns with bytes made without it: streams assembled
 * by the profile_stream helpers, a stored stream from another serializer, and short hex literals.
 * Some tests compare the complete stream, others a slice counted from the start or the end, or
 * only the size. The library name is the part whose length varies, so slices and sizes are chosen
 * around it. Leaving out the second argument makes the writer use its own library name.
 */
#include "game/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ProfileStream.h"

namespace {

using namespace profile_stream;

TEST(NrbfWriter, DefaultProfileIsTheExactStream) {
    const Bytes expected = Stream{}.Build();
    EXPECT_EQ(NrbfWriter::WritePlayerData(PlayerData{}, "Lib"), expected);
}

TEST(NrbfWriter, EveryMemberIsWrittenInItsPlaceAndEncoding) {
    PlayerData data;
    data.level = 42;
    data.experience = -7;
    // Four different bytes make the byte order visible: the stream must hold 04 03 02 01.
    data.emeralds = 0x01020304;
    data.timeRecord = 123.25f;
    data.pointRecord = INT32_MAX;
    data.boostAmmount = 5;
    data.shieldsAmmount = 6;
    data.startLife = 2;
    data.slowTimeLvl = 3;
    data.shieldLvl = 4;
    data.boostLvl = 8;
    data.movementLvl = 9;
    data.laser = 1;
    data.missili = INT32_MIN;
    data.wtf = -1;
    data.musicOn = false;
    data.soundOn = true;
    data.pullMovement = false;
    // Negative zero equals 0.0f in a float comparison, but its bytes are 00 00 00 80, so the byte
    // comparison notices a lost sign.
    data.speedMovement = -0.0f;

    Stream expected;
    expected.members = MembersOf(data);
    EXPECT_EQ(NrbfWriter::WritePlayerData(data, "Lib"), expected.Build());
}

TEST(NrbfWriter, HeaderAndValueSectionOfTheDefaultsAreByteExact) {
    const Bytes bytes = NrbfWriter::WritePlayerData(PlayerData{});
    // The header is one record byte and four 4-byte integers, 17 bytes. The tail is 16 four-byte
    // members, 3 booleans and the end record: 64 + 3 + 1 = 68. Stopping here on a shorter result
    // keeps the iterators below in range.
    ASSERT_GE(bytes.size(), 17u + 68u);

    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 17), Hex("00 01000000 ffffffff 01000000 00000000"));

    const Bytes tail(bytes.end() - 68, bytes.end());
    EXPECT_EQ(tail, Hex("01000000 01000000 00000000"  // level, experience, emeralds
                        "00000000"                    // timeRecord 0.0
                        "00000000 00000000 00000000 00000000 01000000 01000000 01000000 01000000"
                        "00000000 00000000 00000000"  // ... laser, missili, wtf
                        "01 01 01"                    // musicOn, soundOn, pullMovement
                        "00002040"                    // speedMovement 2.5
                        "0b"));                       // end record
}

TEST(NrbfWriter, WritesTheSameBytesAsAnotherImplementation) {
    EXPECT_EQ(NrbfWriter::WritePlayerData(ForeignProfile(), kForeignLibrary), ForeignProfileBytes());
}

class NrbfWriterLengthTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NrbfWriterLengthTest, FileIs344BytesPlusTheLibraryName) {
    const std::string name(GetParam(), 'n');
    // Each prefix byte carries seven bits of the length, so 127 still fits in one byte and 128
    // needs two. 16383 is the largest length that two bytes can hold.
    const std::size_t prefixBytes = name.size() < 128 ? 1 : 2;
    EXPECT_EQ(NrbfWriter::WritePlayerData(PlayerData{}, name).size(), 343 + prefixBytes + name.size());
}

INSTANTIATE_TEST_SUITE_P(NrbfWriter, NrbfWriterLengthTest, ::testing::Values(0, 1, 9, 65, 127, 128, 300, 16383),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "NameOf" + std::to_string(info.param) + "Bytes";
                         });

TEST(NrbfWriter, TheGamesOwnLibraryNameGivesA344PlusLFile) {
    // 344 is the fixed 343 bytes plus a one-byte prefix, so this also requires the game's library
    // name to stay under 128 bytes.
    EXPECT_EQ(NrbfWriter::WritePlayerData(PlayerData{}).size(), 344 + NrbfWriter::LibraryName.size());
}

TEST(NrbfWriter, LongLibraryNamesGetAMultiByteLengthPrefix) {
    const Bytes bytes = NrbfWriter::WritePlayerData(PlayerData{}, std::string(300, 'n'));
    // 300 = 0b10_0101100: low seven bits first with the continuation bit, then the rest.
    EXPECT_EQ(Bytes(bytes.begin() + 17, bytes.begin() + 24), Hex("0c 02000000 ac 02"));
}

}  // namespace
