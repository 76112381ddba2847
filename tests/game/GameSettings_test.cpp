#include "game/GameSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(GameSettings, ComeBackFromTheirJsonUnchanged) {
    GameSettings s;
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
    EXPECT_FALSE(back.fireHintDone);
}

TEST(GameSettings, KeysThisGameDoesNotKnowAreKept) {
    const nlohmann::json later = nlohmann::json::parse(R"({"musicVolume": 0.5, "language": "fr",
                                                            "hintsDone": {"steering": true, "laser": true}})");
    GameSettings s = GameSettings::FromJson(later);
    s.fireHintDone = true;
    const nlohmann::json written = s.ToJson(later);
    EXPECT_EQ(written["language"], "fr");
    EXPECT_EQ(written["hintsDone"]["laser"], true);
    EXPECT_EQ(written["hintsDone"]["fire"], true);
    EXPECT_EQ(written["musicVolume"], 0.5);
}

struct Odd {
    const char* name;
    const char* json;
};

class OddSettings : public testing::TestWithParam<Odd> {};

// A hand-edited or damaged file: whatever is not a value of the right kind gives way to the default.
TEST_P(OddSettings, KeepTheDefaultsForWhatIsNotTheirsToTake) {
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(GetParam().json));
    const GameSettings defaults;
    EXPECT_EQ(s.musicVolume, defaults.musicVolume);
    EXPECT_EQ(s.effectsVolume, defaults.effectsVolume);
    EXPECT_EQ(s.shake, defaults.shake);
    EXPECT_EQ(s.vibration, defaults.vibration);
    EXPECT_EQ(s.steeringHintDone, defaults.steeringHintDone);
    EXPECT_EQ(s.fireHintDone, defaults.fireHintDone);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddSettings,
    testing::Values(Odd{"Empty", "{}"}, Odd{"NotAnObject", "[1, 2]"}, Odd{"Null", "null"},
                    Odd{"WrongKinds", R"({"musicVolume": "loud", "shake": 0, "vibration": "no", "hintsDone": true})"},
                    Odd{"HintsOfTheWrongKind", R"({"hintsDone": {"steering": 1, "fire": "yes"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSettings, VolumesStayBetweenSilenceAndFull) {
    const GameSettings s = GameSettings::FromJson(nlohmann::json::parse(R"({"musicVolume": 7, "effectsVolume": -2})"));
    EXPECT_EQ(s.musicVolume, 1.0f);
    EXPECT_EQ(s.effectsVolume, 0.0f);
}

}  // namespace
