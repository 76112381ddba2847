/*
 * Feeds command lines to ParseCommandLine and checks both the code it returns and the fields it
 * leaves in Options. A result of -1 means the program goes on, 0 that it ends well after the help
 * text, and 2 that the line was refused. Refused lines run as one table of cases; accepted ones
 * have their own tests, which also pin the defaults. Both kinds pass through a helper that turns a
 * list of strings into the argc and argv of a real start.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

// Takes the list by value because it puts a program name in front, where argv[0] stands in a real
// start. The pointers in argv point into the strings of args, so args must not change once they
// are collected.
int Parse(std::vector<std::string> args, Options& o) {
    args.insert(args.begin(), "glidefire");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCommandLine(int(argv.size()), argv.data(), o);
}

struct BadLine {
    const char* name;
    std::vector<std::string> args;
    friend void PrintTo(const BadLine& b, std::ostream* os) { *os << b.name; }
};

class BadCommandLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLineTest, StopsWithExitCodeTwo) {
    Options o;
    EXPECT_EQ(Parse(GetParam().args, o), 2);
}

// Cases for the other options carry --headless --frames 5, a valid start, so that what follows it
// alone can cause the refusal. Some numbers sit just past a limit: seed 18446744073709551616 is
// 2^64, one more than 64 bits hold, and 16385 is one pixel over the largest side accepted further
// down.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    testing::Values(BadLine{"UnknownFlag", {"--headless", "--frames", "5", "--bogus"}},
                    BadLine{"StrayArgument", {"--headless", "--frames", "5", "extra"}},
                    BadLine{"FramesNotANumber", {"--headless", "--frames", "abc"}},
                    BadLine{"FramesZero", {"--headless", "--frames", "0"}},
                    BadLine{"FramesNegative", {"--headless", "--frames", "-3"}},
                    BadLine{"FramesFraction", {"--headless", "--frames", "1.5"}},
                    BadLine{"FramesMissingValue", {"--headless", "--frames"}},
                    BadLine{"FramesPastTheLargestCount", {"--headless", "--frames", "99999999999999999999"}},
                    BadLine{"SeedNotANumber", {"--headless", "--frames", "5", "--seed", "lucky"}},
                    BadLine{"SeedNegative", {"--headless", "--frames", "5", "--seed", "-1"}},
                    BadLine{"SeedPastTheLargest", {"--headless", "--frames", "5", "--seed", "18446744073709551616"}},
                    BadLine{"HeadlessWithoutFrames", {"--headless"}},
                    BadLine{"EmptyInput", {"--headless", "--frames", "5", "--input", ""}},
                    BadLine{"EmptyDump", {"--headless", "--frames", "5", "--dump-state", ""}},
                    BadLine{"RecordHeadless", {"--headless", "--frames", "5", "--record", "session.txt"}},
                    BadLine{"ScreenshotNotPng", {"--headless", "--frames", "5", "--screenshot", "shot.jpg"}},
                    BadLine{"AdsUnknown", {"--headless", "--frames", "5", "--ads", "sometimes"}},
                    BadLine{"AdsMissingValue", {"--headless", "--frames", "5", "--ads"}},
                    BadLine{"ScreenWithoutHeight", {"--headless", "--frames", "5", "--screen", "2400"}},
                    BadLine{"ScreenZeroWide", {"--headless", "--frames", "5", "--screen", "0x1080"}},
                    BadLine{"ScreenNegative", {"--headless", "--frames", "5", "--screen", "-2400x1080"}},
                    BadLine{"ScreenFraction", {"--headless", "--frames", "5", "--screen", "2400.5x1080"}},
                    BadLine{"ScreenThreeSides", {"--headless", "--frames", "5", "--screen", "2400x1080x3"}},
                    BadLine{"ScreenPastTheLargest", {"--headless", "--frames", "5", "--screen", "16385x1080"}},
                    BadLine{"ScreenMissingValue", {"--headless", "--frames", "5", "--screen"}},
                    BadLine{"LanguageEmpty", {"--headless", "--frames", "5", "--language", ""}},
                    BadLine{"LanguageOneLetter", {"--headless", "--frames", "5", "--language", "d"}},
                    BadLine{"LanguageEmptyInTheList", {"--headless", "--frames", "5", "--language", "de,,es"}},
                    BadLine{"LanguageTrailingComma", {"--headless", "--frames", "5", "--language", "de,"}},
                    BadLine{"LanguageEndsInASeparator", {"--headless", "--frames", "5", "--language", "de-"}},
                    BadLine{"LanguageWithSpace", {"--headless", "--frames", "5", "--language", "de AT"}},
                    BadLine{"LanguageEscape", {"--headless", "--frames", "5", "--language", "de\x1b[2J"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Options, AGoodCommandLineGoesOnWithEveryValueSet) {
    TempDir dir;
    const std::string input = (dir / "in.txt").string();
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Parse gets its path.
    std::ofstream(input) << "0 key back\n";
    Options o;
    EXPECT_EQ(Parse({"--headless", "--frames", "600", "--seed", "42", "--data-dir", dir.Path().string(), "--input", input,
                     "--dump-state", "-", "--screenshot", "out.png"},
                    o),
              -1);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600u);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, dir.Path().string());
    EXPECT_EQ(o.inputFile, input);
    EXPECT_EQ(o.dumpState, "-");
    EXPECT_EQ(o.screenshot, "out.png");
}

TEST(Options, ScreenGivesTheSizeInPixelsAndIsUnsetByDefault) {
    Options o;
    EXPECT_EQ(Parse({"--headless", "--frames", "5"}, o), -1);
    EXPECT_EQ(o.screen, (gf::Vec2{}));
    EXPECT_EQ(Parse({"--headless", "--frames", "5", "--screen", "2400x1080"}, o), -1);
    // The extra parentheses keep the preprocessor from splitting the braces at their comma into
    // two macro arguments.
    EXPECT_EQ(o.screen, (gf::Vec2{2400, 1080}));
    // Both 1 and 16384 are accepted as sides, and a screen size needs no --headless. The same
    // Options is parsed into again, so the new size has to replace 2400x1080.
    EXPECT_EQ(Parse({"--screen", "1x16384"}, o), -1);
    EXPECT_EQ(o.screen, (gf::Vec2{1, 16384}));
}

TEST(Options, LanguageGivesTheDevicesListInItsOrderAndIsUnsetByDefault) {
    Options o;
    EXPECT_EQ(Parse({"--headless", "--frames", "5"}, o), -1);
    EXPECT_TRUE(o.languages.empty());
    EXPECT_EQ(Parse({"--headless", "--frames", "5", "--language", "es-MX,en_GB,zh-Hant-TW,fr"}, o), -1);
    EXPECT_EQ(o.languages, (std::vector<std::string>{"es-MX", "en_GB", "zh-Hant-TW", "fr"}));
}

TEST(Options, AdsNameWhatTheStandInNetworkDoesWithRewardTheDefault) {
    using Outcome = gf::StandInAdNetwork::Outcome;
    Options o;
    EXPECT_EQ(Parse({}, o), -1);
    EXPECT_EQ(o.ads, Outcome::Reward);
    // std::pair deduces const char* for the name, so the four pairs share one type and can form a
    // list; as arrays of different lengths they could not.
    for (const auto& [name, outcome] : {std::pair{"reward", Outcome::Reward}, std::pair{"close", Outcome::Close},
                                        std::pair{"fail", Outcome::Fail}, std::pair{"never", Outcome::Never}}) {
        // A fresh Options for each name, so that the outcome of one pass cannot hide a name that
        // sets nothing in the next.
        Options given;
        EXPECT_EQ(Parse({"--ads", name}, given), -1) << name;
        EXPECT_EQ(given.ads, outcome) << name;
    }
}

TEST(Options, TheLargestSeedIsASeed) {
    Options o;
    EXPECT_EQ(Parse({"--headless", "--frames", "1", "--seed", "18446744073709551615"}, o), -1);
    EXPECT_EQ(o.seed, 18446744073709551615u);
}

TEST(Options, AWindowNeedsNoFlags) {
    Options o;
    EXPECT_EQ(Parse({}, o), -1);
    EXPECT_FALSE(o.headless);
    // Zero is what remains when no count is given: a window accepts that, while --headless on its
    // own is refused.
    EXPECT_EQ(o.frames, 0u);
}

TEST(Options, HelpStopsWithSuccess) {
    Options o;
    // Capturing has to start before Parse, which prints the help itself.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse({"--help"}, o), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_NE(help.find("--dump-state"), std::string::npos);
}

}  // namespace
