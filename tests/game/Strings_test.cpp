/*
 * Tests the text table and the functions around it: completeness in each language, filling of
 * numbered marks, reading of language codes, choice from a preference list and short dates. The
 * table test walks all ids and takes English as the model for the others, while codes, lists and
 * dates run from rows of named cases. Strings::Use changes a language that outlives the test
 * calling it, so the date fixture sets English again afterwards.
 */
#include "game/Strings.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/RecordsText.h"

namespace {

/// The placeholders a text holds, each once: {"{0}", "{1}"}.
std::multiset<std::string> Placeholders(std::string_view text) {
    // Compares marks without regard to order, so a translation may put {1} before {0}; as repeats
    // count, one that drops or doubles a mark does not match.
    std::multiset<std::string> marks;
    // The search resumes one character after each opening brace, and an opening brace with no
    // closing one after it adds nothing.
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (const size_t end = text.find('}', at); end != std::string_view::npos) marks.insert(std::string(text.substr(at, end - at + 1)));
    return marks;
}

const char* LanguageName(Language language) { return Strings::Code(language); }

// Each text stands in every language, with the same numbers put into it, and a translation
// says it with words of its own language, not left empty or as a mark alone.
TEST(StringsTable, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    for (size_t i = 0; i < kTextCount; ++i) {
        // The cast relies on the TextId values running from 0 to kTextCount - 1 without gaps; a
        // new text is then covered with no change here.
        const auto id = TextId(i);
        const std::string_view english = Strings::Get(id, Language::English);
        EXPECT_FALSE(english.empty()) << "text " << i;
        for (Language language : Strings::kLanguages) {
            const std::string_view words = Strings::Get(id, language);
            EXPECT_FALSE(words.empty()) << "text " << i << " in " << LanguageName(language);
            EXPECT_EQ(Placeholders(words), Placeholders(english)) << "text " << i << " in " << LanguageName(language)
                                                                  << ": " << words;
        }
    }
}

// The rules' own texts stand in English exactly as they give them.
TEST(StringsTable, TheRulesQuotedTextsStandInEnglishAsWritten) {
    EXPECT_EQ(Strings::Get(TextId::MaxLevelPrice, Language::English), "Max level");
    EXPECT_EQ(Strings::Get(TextId::ExpMax, Language::English), "Exp: MAX");
    EXPECT_EQ(Strings::Get(TextId::RewardEmeralds, Language::English), "+ {0} emeralds");
}

TEST(StringsTable, AFormatPutsEachNumberInItsPlaceAndLeavesOtherBracesAlone) {
    EXPECT_EQ(Strings::Fill("{1} of {0}", {"a", "b"}), "b of a");
    EXPECT_EQ(Strings::Fill("{0}{0}", {"7"}), "77");
    // A mark with no argument, or no number, is kept as written.
    EXPECT_EQ(Strings::Fill("{0} and {1}", {"x"}), "x and {1}");
    // The letter is no number and the last brace never closes, so both come through untouched.
    EXPECT_EQ(Strings::Fill("{a} {", {"x"}), "{a} {");
    // Text put in is not searched again: an argument that itself reads {0} stays as it is instead
    // of being filled once more.
    EXPECT_EQ(Strings::Fill("{0}", {"{0}"}), "{0}");
}

struct CodeCase {
    const char* name;
    const char* code;
    // Empty when the code names no language the game speaks.
    std::optional<Language> language;
};

class LanguageCodes : public testing::TestWithParam<CodeCase> {};

// The first part ends at a hyphen or underscore and its case does not matter, so de_DE.UTF-8 is
// read as de. It must match as a whole: deu and d both give nothing.
TEST_P(LanguageCodes, ACodeNamesTheLanguageOfItsFirstPart) {
    EXPECT_EQ(Strings::FromCode(GetParam().code), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LanguageCodes,
    testing::Values(CodeCase{"Bare", "de", Language::German}, CodeCase{"WithCountry", "es-MX", Language::Spanish},
                    CodeCase{"Underscore", "en_GB", Language::English}, CodeCase{"Posix", "de_DE.UTF-8", Language::German},
                    CodeCase{"UpperCase", "DE", Language::German}, CodeCase{"Unspoken", "fr", std::nullopt},
                    CodeCase{"LongerWord", "deu", std::nullopt}, CodeCase{"Empty", "", std::nullopt},
                    CodeCase{"PrefixOnly", "d", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PreferredCase {
    const char* name;
    std::vector<std::string> preferred;
    Language language;
};

class PreferredLanguages : public testing::TestWithParam<PreferredCase> {};

// The order of the list decides, not the order of the game's languages: from fr-CA, es-419, de the
// first is skipped, es-419 gives Spanish and de no longer matters. An empty list falls back to
// English as well.
TEST_P(PreferredLanguages, TheFirstSpokenOneWinsElseEnglish) {
    EXPECT_EQ(Strings::FirstSpoken(GetParam().preferred), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Lists, PreferredLanguages,
                         testing::Values(PreferredCase{"First", {"de-AT", "es"}, Language::German},
                                         PreferredCase{"PastAnUnspokenOne", {"fr-CA", "es-419", "de"}, Language::Spanish},
                                         PreferredCase{"NoneSpoken", {"fr", "it"}, Language::English},
                                         PreferredCase{"EmptyList", {}, Language::English},
                                         PreferredCase{"EnglishFirst", {"en-US", "de"}, Language::English}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    Language language;
    const char* shown;
};

class DatesByLanguage : public testing::TestWithParam<DateCase> {
protected:
    // Runs after a failed check too, so a Spanish or German case cannot leak its language into
    // later tests.
    void TearDown() override { Strings::Use(Language::English); }
};

// A records row's day in the language's own short form, the month by its own short name.
TEST_P(DatesByLanguage, ADayReadsInTheLanguagesShortForm) {
    Strings::Use(GetParam().language);
    EXPECT_EQ(recordsText::DateText(gf::Date{2025, 3, 14}), GetParam().shown);
    // A missing date shows as an en dash, the same in each language.
    EXPECT_EQ(recordsText::DateText(std::nullopt), "\u2013");
}

INSTANTIATE_TEST_SUITE_P(Languages, DatesByLanguage,
                         testing::Values(DateCase{"English", Language::English, "14 Mar 2025"},
                                         DateCase{"Spanish", Language::Spanish, "14 mar 2025"},
                                         DateCase{"German", Language::German, "14. M\u00e4r 2025"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
