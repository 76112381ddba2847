/*
 * Tests how GameSettings is written to JSON by ToJson and read back by FromJson, without touching
 * a file on disk. Reading is forgiving: a missing key or a value of the wrong kind leaves the
 * default, while a number outside its range is pulled to the nearest limit. Writing can start from
 * an earlier document, so keys already there survive and the settings are laid over them. The two
 * parameterized suites feed small JSON texts through FromJson, and each test builds its own
 * objects, so the order of the tests does not matter.
 */
#include "game/GameSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(GameSettings, ComeBackFromTheirJsonUnchanged) {
    GameSettings s;
    // Quarters are exact in binary, so the volumes can be compared with EXPECT_EQ after the trip
    // through JSON; a value such as 0.1f would be a more delicate choice.
    s.musicVolume = 0.25f;
    s.effectsVolume = 0.75f;
    s.shake = false;
    s.vibration = false;
    s.steeringHintDone = true;
    const GameSettings back = GameSettings::FromJson(s.ToJson());
    EXPECT_EQ(back.musicVolume, 0.25f);
    EXPECT_EQ(back.effectsVolume, 0.75f);
    EXPECT_FALSE(back.shake);
    EXPECT_FALSE(back.vibration);
    EXPECT_TRUE(back.steeringHintDone);
    // Only the steering hint was set, so this catches the two hints being mixed up under
    // hintsDone.
    EXPECT_FALSE(back.fireHintDone);
}

TEST(GameSettings, KeysThisGameDoesNotKnowAreKept) {
    const nlohmann::json later = nlohmann::json::parse(R"({"musicVolume": 0.5, "language": "fr",
                                                            "hintsDone": {"steering": true, "laser": true}})");
    GameSettings s = GameSettings::FromJson(later);
    s.fireHintDone = true;
    // Passing the document that was read makes it the base of the output. The merge has to reach
    // inside hintsDone: replacing that object whole would write fire but lose laser.
    const nlohmann::json written = s.ToJson(later);
    EXPECT_EQ(written["language"], "fr");
    EXPECT_EQ(written["hintsDone"]["laser"], true);
    EXPECT_EQ(written["hintsDone"]["fire"], true);
    EXPECT_EQ(written["musicVolume"], 0.5);
}

struct Odd {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only characters googletest accepts there.
    const char* name;
    const char* json;
};

class OddSettings : public testing::TestWithParam<Odd> {};

// A hand-edited or damaged file: whatever is not a value of the right kind gives way to the default.
TEST_P(OddSettings, KeepTheDefaultsForWhatIsNotTheirsToTake) {
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(GetParam().json));
    // Comparing with a fresh object instead of literals lets a default change without touching
    // this test.
    const GameSettings defaults;
    EXPECT_EQ(s.musicVolume, defaults.musicVolume);
    EXPECT_EQ(s.effectsVolume, defaults.effectsVolume);
    EXPECT_EQ(s.shake, defaults.shake);
    EXPECT_EQ(s.vibration, defaults.vibration);
    EXPECT_EQ(s.steeringHintDone, defaults.steeringHintDone);
    EXPECT_EQ(s.fireHintDone, defaults.fireHintDone);
}

// Every text is valid JSON, since parse throws on malformed input before FromJson is reached. The
// numbers 0 and 1 stand where booleans belong and must not be converted, and hintsDone is also
// tried as a plain true, where looking up a nested key would fail.
INSTANTIATE_TEST_SUITE_P(
    Files, OddSettings,
    testing::Values(Odd{"Empty", "{}"}, Odd{"NotAnObject", "[1, 2]"}, Odd{"Null", "null"},
                    Odd{"WrongKinds", R"({"musicVolume": "loud", "shake": 0, "vibration": "no", "hintsDone": true})"},
                    Odd{"HintsOfTheWrongKind", R"({"hintsDone": {"steering": 1, "fire": "yes"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSettings, TheHandTheTextSizeAndTheMotionComeBackFromTheirJson) {
    GameSettings s;
    s.leftHanded = true;
    s.textSize = GameSettings::kLargestTextSize;
    s.reducedMotion = true;
    const GameSettings back = GameSettings::FromJson(s.ToJson());
    EXPECT_TRUE(back.leftHanded);
    EXPECT_EQ(back.textSize, GameSettings::kLargestTextSize);
    EXPECT_TRUE(back.reducedMotion);
    EXPECT_GT(back.TextScale(), 1.0f);
}

TEST(GameSettings, AFileFromBeforeTheLayoutSettingsPlaysAsBefore) {
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(R"({"musicVolume": 0.5, "shake": false})"));
    EXPECT_FALSE(s.leftHanded);
    EXPECT_EQ(s.textSize, 0);
    EXPECT_EQ(s.TextScale(), 1.0f);
    EXPECT_FALSE(s.reducedMotion);
}

// A player who never opens the settings panel keeps the file as the game wrote it before.
TEST(GameSettings, TheLayoutSettingsGoInOnceChosenAndStayWhenSetBack) {
    GameSettings s;
    const nlohmann::json untouched = s.ToJson();
    // The key is streamed into the message because the loop would otherwise not show which one
    // failed.
    for (const char* key : {"leftHanded", "textSize", "reducedMotion"}) EXPECT_FALSE(untouched.contains(key)) << key;
    s.textSize = 1;
    const nlohmann::json chosen = s.ToJson(untouched);
    EXPECT_EQ(chosen["textSize"], 1);
    EXPECT_FALSE(chosen.contains("leftHanded"));
    s.textSize = 0;
    // Step 0 is the default, yet it must be written here because the base already holds textSize
    // 1. Skipping every default value would leave that 1 in place, and the player's change back
    // would be lost.
    EXPECT_EQ(s.ToJson(chosen)["textSize"], 0) << "set back, not left at the old choice";
}

struct TextSizeCase {
    const char* name;
    const char* json;
    // The expected step, which also serves as the index into kTextScales, so it must lie between 0
    // and kLargestTextSize.
    int step;
};

class TextSizeInFile : public testing::TestWithParam<TextSizeCase> {};

// A hand-edited size is kept to a step there is, so the scale is always one of the offered ones.
TEST_P(TextSizeInFile, IsKeptToAStepThereIs) {
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(GetParam().json));
    EXPECT_EQ(s.textSize, GetParam().step);
    EXPECT_EQ(s.TextScale(), GameSettings::kTextScales[GetParam().step]);
}

// The value 1.4 gives step 1 whether it is truncated or rounded to nearest. 1e300 does not fit in
// an int, so the limit has to be applied before the conversion, which would otherwise be undefined
// behaviour.
INSTANTIATE_TEST_SUITE_P(
    Files, TextSizeInFile,
    testing::Values(TextSizeCase{"AStep", R"({"textSize": 1})", 1},
                    TextSizeCase{"BetweenSteps", R"({"textSize": 1.4})", 1},
                    TextSizeCase{"PastTheLargest", R"({"textSize": 9})", GameSettings::kLargestTextSize},
                    TextSizeCase{"Negative", R"({"textSize": -3})", 0},
                    TextSizeCase{"Huge", R"({"textSize": 1e300})", GameSettings::kLargestTextSize},
                    TextSizeCase{"NotANumber", R"({"textSize": "big"})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The language goes in once chosen, as the layout settings do; a later version's code is kept.
TEST(GameSettings, TheLanguageGoesInOnceChosenAndALaterVersionsIsKept) {
    EXPECT_FALSE(GameSettings{}.ToJson().contains("language"));
    GameSettings s;
    s.language = "de";
    const nlohmann::json chosen = s.ToJson();
    EXPECT_EQ(chosen["language"], "de");
    EXPECT_EQ(GameSettings::FromJson(chosen).language, "de");
    const GameSettings later = GameSettings::FromJson(nlohmann::json{{"language", "fr"}});
    EXPECT_EQ(later.language, "fr");
    // No base document is passed, so the code "fr" can only come from the language field itself.
    EXPECT_EQ(later.ToJson()["language"], "fr");
    EXPECT_EQ(GameSettings::FromJson(nlohmann::json{{"language", 3}}).language, "");
}

TEST(GameSettings, VolumesStayBetweenSilenceAndFull) {
    // Both values are numbers, so they are clamped and not replaced by defaults: 7 becomes 1 and
    // -2 becomes 0.
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(R"({"musicVolume": 7, "effectsVolume": -2})"));
    EXPECT_EQ(s.musicVolume, 1.0f);
    EXPECT_EQ(s.effectsVolume, 0.0f);
}

}  // namespace
