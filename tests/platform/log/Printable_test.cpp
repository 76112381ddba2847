/*
 * Checks the function that turns arbitrary bytes into one printable line of valid UTF-8. A table
 * pairs inputs with their exact results, two tests look at cutting long texts, and a last one
 * feeds in random bytes and checks only what must hold for any result: JSON accepts it, and it has
 * no control characters.
 */
#include "platform/log/Printable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

using gf::Printable;

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string printable;
};

class PrintableTest : public testing::TestWithParam<Case> {};

TEST_P(PrintableTest, Escapes) { EXPECT_EQ(Printable(GetParam().text), GetParam().printable); }

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTest,
    testing::Values(Case{"Plain", "Save file not fount in /tmp/x/player.dat", "Save file not fount in /tmp/x/player.dat"},
                    Case{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80"},
                    Case{"LineBreaksAndTabs", "a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
                    Case{"TerminalEscape", "\x1B[2J\x07", "\\x1B[2J\\x07"},
                    Case{"NulAndDelete", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
                    Case{"Backslash", "C:\\x41", "C:\\\\x41"},
                    Case{"Latin1Directory", "/home/jos\xE9/player.dat", "/home/jos\\xE9/player.dat"},
                    Case{"StrayContinuation", "\x80\xBF", "\\x80\\xBF"},
                    Case{"CutSequence", "\xE2\x82", "\\xE2\\x82"},
                    Case{"Overlong", "\xC0\xAF", "\\xC0\\xAF"},
                    Case{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                    Case{"C1Control", "\xC2\x85\xC2\x9B", "\\u0085\\u009B"},
                    Case{"FirstPrintableAfterC1", "\xC2\xA0", "\xC2\xA0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Printable, ALongTextIsCutWithItsLength) {
    EXPECT_EQ(Printable(std::string(2000, 'a'), 10), "aaaaaaaaaa... (2000 bytes)");
    // Exactly at the limit nothing is cut and no length is added.
    EXPECT_EQ(Printable(std::string(10, 'a'), 10), std::string(10, 'a'));
}

TEST(Printable, ACutNeverSplitsACharacterOrAnEscape) {
    // Each character takes two bytes. Two of them fill 4 of the 5 allowed, and the third would end
    // at 6, so it is left out whole. The length given is the input's.
    EXPECT_EQ(Printable("\xC3\xA9\xC3\xA9\xC3\xA9", 5), "\xC3\xA9\xC3\xA9... (6 bytes)");
    // The limit applies to the escaped text: the input has 3 bytes, but its line break becomes two
    // characters, making 4, so the escape is dropped.
    EXPECT_EQ(Printable("ab\n", 3), "ab... (3 bytes)");
}

// Whatever the bytes, the result goes into JSON and onto a terminal as one line.
TEST(Printable, AnyBytesComeOutAsValidUtf8WithoutControlCharacters) {
    // A fixed seed, so a failing input comes back on the next run.
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 40, '\0');
        for (char& c : bytes) c = char(random());
        const std::string text = Printable(bytes);
        // dump throws on invalid UTF-8 by default, which makes it the validity check.
        EXPECT_NO_THROW((void)nlohmann::json(text).dump()) << text;
        for (const char c : text) ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << text;
    }
}

}  // namespace
