/*
 * Checks the JSON that ToJson makes of a PlayerData: key order, exact floats, text for non-finite
 * floats, and number and boolean types. Each test sets a few fields, converts the struct, and
 * compares either the dumped text or single values by key.
 */
#include "game/PlayerDataJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// The whole text is compared, so a new field, a changed default or a moved key fails here.
// nlohmann's default object sorts its keys, so file order needs its ordered type.
TEST(PlayerDataJson, DefaultsInFileOrder) {
    EXPECT_EQ(ToJson(PlayerData{}).dump(),
              R"({"level":1,"experience":1,"emeralds":0,"timeRecord":0.0,"pointRecord":0,"boostAmmount":0,)"
              R"("shieldsAmmount":0,"startLife":0,"slowTimeLvl":1,"shieldLvl":1,"boostLvl":1,"movementLvl":1,)"
              R"("laser":0,"missili":0,"wtf":0,"musicOn":true,"soundOn":true,"pullMovement":true,)"
              R"("speedMovement":2.5})");
}

TEST(PlayerDataJson, FloatsShowTheirExactValue) {
    PlayerData data;
    data.timeRecord = 0.1f;
    // Checked through dump() below, because -0.0 == 0.0 and a comparison of values would miss a
    // lost sign.
    data.speedMovement = -0.0f;
    const auto json = ToJson(data);
    EXPECT_EQ(json["timeRecord"].dump(), "0.10000000149011612");  // the float's exact value, not 0.1
    EXPECT_EQ(json["timeRecord"].get<double>(), static_cast<double>(0.1f));
    EXPECT_EQ(json["speedMovement"].dump(), "-0.0");
}

TEST(PlayerDataJson, NonFiniteFloatsAreNamedWithTheirBits) {
    PlayerData data;
    // JSON has no NaN or infinity, and nlohmann would dump them as null. Many bit patterns are
    // NaN, so bit_cast picks one whose bits can be recognised in the text.
    data.timeRecord = std::bit_cast<float>(0x7fc12345u);
    data.speedMovement = -std::numeric_limits<float>::infinity();
    const auto json = ToJson(data);
    EXPECT_EQ(json["timeRecord"], "NaN (0x7fc12345)");
    EXPECT_EQ(json["speedMovement"], "-Infinity");
    data.speedMovement = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ToJson(data)["speedMovement"], "Infinity");
}

TEST(PlayerDataJson, IntegersAndBooleansKeepTheirTypes) {
    PlayerData data;
    data.wtf = INT32_MIN;
    data.soundOn = false;
    const auto json = ToJson(data);
    EXPECT_TRUE(json["wtf"].is_number_integer());
    // Read back as 64 bits, so a value that had turned into a large unsigned number would not
    // match.
    EXPECT_EQ(json["wtf"].get<std::int64_t>(), INT32_MIN);
    EXPECT_EQ(json["soundOn"], false);
}

}  // namespace
