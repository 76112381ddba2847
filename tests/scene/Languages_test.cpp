#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "game/GameSettings.h"
#include "game/PlayerSettings.h"
#include "game/Strings.h"
#include "menus/PauseView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "scene/GameStateDump.h"
#include "scene/ViewTour.h"
#include "support/FileText.h"

namespace {

/// Whether `text` is what the strings table says in `language`: a text of it with its
/// placeholders filled by numbers or by other texts of it; or a text with no letters at all (a
/// number, a time, a symbol), which reads the same in every language.
class TableTexts {
public:
    explicit TableTexts(Language language) {
        // "{n}" holds whatever; each filling is checked on its own.
        const std::regex mark(R"(\\\{[0-9]\\\})");
        const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        for (size_t i = 0; i < kTextCount; ++i) {
            const std::string words(Strings::Get(TextId(i), language));
            const std::string escaped = std::regex_replace(words, special, R"(\$&)");
            patterns_.emplace_back(std::regex_replace(escaped, mark, "(.+?)"));
        }
    }

    bool Holds(const std::string& text) const {
        if (!HasLetters(text)) return true;
        for (const std::regex& pattern : patterns_) {
            std::smatch parts;
            if (!std::regex_match(text, parts, pattern)) continue;
            bool filled = true;
            for (size_t i = 1; i < parts.size() && filled; ++i) filled = Holds(parts[i].str());
            if (filled) return true;
        }
        return false;
    }

private:
    static bool HasLetters(const std::string& text) {
        // Any byte of a multi-byte UTF-8 letter counts too (Ä, ñ): only marks such as ★ are
        // left out by their known bytes.
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
            if (c == 0xC3) return true;  // Latin-1 letters: ä, ñ, Ü, ...
        }
        return false;
    }

    std::vector<std::regex> patterns_;
};

const Language kTranslations[] = {Language::Spanish, Language::German};

std::vector<const gf::TextLabel*> EveryLabel(const gf::Scene& scene) {
    std::vector<const gf::TextLabel*> labels;
    for (const auto& o : scene.Objects())
        if (const auto* label = o->GetComponent<gf::TextLabel>()) labels.push_back(label);
    return labels;
}

/// Every label of the scene, shown or not, says what the table says in `language`.
void ExpectEveryLabelFromTheTable(const gf::Scene& scene, Language language) {
    const TableTexts table(language);
    for (const gf::TextLabel* label : EveryLabel(scene)) {
        EXPECT_TRUE(table.Holds(label->text))
            << label->object().Name() << " says \"" << label->text << "\", not a text of the table in "
            << Strings::Code(language);
    }
}

class LanguageViews : public ViewTour, public testing::WithParamInterface<std::tuple<Language, size_t>> {};

// A player who chose the language sees nothing but its texts on any view.
TEST_P(LanguageViews, EveryLabelComesFromTheTableInTheChosenLanguage) {
    const auto& [language, view] = GetParam();
    LaunchAt(0, {1950, 1080}, Strings::Code(language));
    ASSERT_EQ(Strings::Current(), language);
    Views()[view].open(*this);
    Step();
    ExpectEveryLabelFromTheTable(engine.scene(), language);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndViews, LanguageViews,
                         testing::Combine(testing::ValuesIn(Strings::kLanguages), testing::Range(size_t(0), Views().size())),
                         [](const auto& info) {
                             return std::string(Strings::Code(std::get<0>(info.param))) + "_" +
                                    Views()[std::get<1>(info.param)].name;
                         });

class LanguageFits : public ViewTour,
                     public testing::WithParamInterface<std::tuple<Language, size_t, int, Screen>> {};

// The longer words of a translation keep inside their boxes, at the interface's own text size
// and at the largest, on every screen's shape.
TEST_P(LanguageFits, EveryTextStaysInsideItsBoxAndOnTheScreen) {
    const auto& [language, view, step, screen] = GetParam();
    LaunchAt(step, screen.pixels, Strings::Code(language));
    Views()[view].open(*this);
    ExpectEachTextInsideItsBox(Drawn(screen.pixels), screen.pixels);
}

INSTANTIATE_TEST_SUITE_P(LanguagesViewsAndScreens, LanguageFits,
                         testing::Combine(testing::ValuesIn(kTranslations), testing::Range(size_t(0), Views().size()),
                                          testing::Values(0, GameSettings::kLargestTextSize), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return std::string(Strings::Code(std::get<0>(info.param))) + "_" +
                                    Views()[std::get<1>(info.param)].name + "_Step" +
                                    std::to_string(std::get<2>(info.param)) + "_" + std::get<3>(info.param).name;
                         });

class LanguageChoice : public ViewTour {
protected:
    void TearDown() override { Strings::Use(Language::English); }
    PlayerSettings& Settings() { return Get<PlayerSettings>(); }
    std::string StartCaption() {
        return Manager().startGame->object().Children().front()->GetComponent<gf::TextLabel>()->text;
    }
    nlohmann::json SettingsFile() { return nlohmann::json::parse(ReadFile(dataDir / "settings.json")); }
};

// With no choice and no word from outside, a headless run reads English, and the file says
// nothing of a language.
TEST_F(LanguageChoice, HeadlessRunsReadEnglish) {
    LaunchAt(0, {1950, 1080});
    EXPECT_EQ(Strings::Current(), Language::English);
    EXPECT_EQ(StartCaption(), "START");
    EXPECT_EQ(DumpGameState()["PlayerSettings"]["languageInUse"], "en");
    EXPECT_FALSE(SettingsFile().contains("language"));
}

struct DeviceCase {
    const char* name;
    std::vector<std::string> preferred;
    const char* chosen;  // the settings file's, "" for none
    Language inUse;
};

class DeviceLanguages : public LanguageChoice, public testing::WithParamInterface<DeviceCase> {};

// The device's first language the game speaks, unless the player chose one the game speaks.
TEST_P(DeviceLanguages, TheChoiceElseTheDevicesFirstSpokenLanguage) {
    engine.SetPreferredLanguages(GetParam().preferred);
    LaunchAt(0, {1950, 1080}, GetParam().chosen);
    EXPECT_EQ(Strings::Current(), GetParam().inUse);
    EXPECT_EQ(StartCaption(), Strings::Get(TextId::Start, GetParam().inUse));
    ExpectEveryLabelFromTheTable(engine.scene(), GetParam().inUse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLanguages,
    testing::Values(DeviceCase{"DeviceGerman", {"de-AT", "en"}, "", Language::German},
                    DeviceCase{"PastAnUnspokenOne", {"fr", "es-MX"}, "", Language::Spanish},
                    DeviceCase{"NoneSpoken", {"fr", "it"}, "", Language::English},
                    DeviceCase{"ChoiceOverDevice", {"de"}, "es", Language::Spanish},
                    DeviceCase{"EnglishChosen", {"de"}, "en", Language::English},
                    DeviceCase{"ALaterVersionsChoice", {"de"}, "fr", Language::German}),
    [](const auto& info) { return std::string(info.param.name); });

// A press of a language's button turns every text of the menu to it at once, and the choice is
// in the file for the next start.
TEST_F(LanguageChoice, ChoosingOnTheMenuRewritesEveryTextAndIsKept) {
    LaunchAt(0, {1950, 1080});
    Click("SettingsView.openBtn");
    Click("PlayerSettings.languageButtons[2]");
    Step();
    EXPECT_EQ(Strings::Current(), Language::German);
    EXPECT_EQ(StartCaption(), "START");
    ExpectEveryLabelFromTheTable(engine.scene(), Language::German);
    EXPECT_EQ(SettingsFile()["language"], "de");
    EXPECT_EQ(DumpGameState()["PlayerSettings"]["languageInUse"], "de");
    Click("PlayerSettings.languageButtons[1]");
    Step();
    ExpectEveryLabelFromTheTable(engine.scene(), Language::Spanish);
    EXPECT_EQ(StartCaption(), "JUGAR");

    Strings::Use(Language::English);  // the next start reads it from the file alone
    Launch();
    EXPECT_EQ(Strings::Current(), Language::Spanish);
    EXPECT_EQ(StartCaption(), "JUGAR");
}

// Over a paused run the choice applies at once and the run goes on where it stood; what the
// run shows afterwards (its end) reads in the new language too.
TEST_F(LanguageChoice, ChoosingInAPausedRunKeepsTheRun) {
    LaunchAt(0, {1950, 1080});
    StartSafeRun();
    Step(120);
    Click("GameManager.pauseBtn");
    Step();
    const int points = Manager().gamePoints;
    const float clock = Manager().timeOfGame;
    Click("SettingsView.openBtnPause");
    Click("PlayerSettings.languageButtons[2]");
    Click("SettingsView.closeBtn");
    Step();
    EXPECT_TRUE(Manager().pauseView->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(Manager().gamePoints, points);
    EXPECT_EQ(Manager().timeOfGame, clock);
    ExpectEveryLabelFromTheTable(engine.scene(), Language::German);

    Click("PauseView.resumeBtn");
    Step(60);
    EXPECT_GT(Manager().timeOfGame, clock);
    Manager().GameOver();
    Manager().gameOverView->SetActive(true);
    Step();
    ExpectEveryLabelFromTheTable(engine.scene(), Language::German);
    EXPECT_EQ(Manager().emeraldsRewardGOTxt->text, "+ " + std::to_string(Manager().emeraldsForAd) + " Smaragde");
}

}  // namespace
