/*
 * Checks the static log: lines are kept in order with their level, long sessions keep a window of
 * the latest, outside text is made printable, and errors reach standard error. The log is shared
 * by the whole process, so tests that count lines or look them up by index clear it first.
 * Creating an engine clears it as well, which has its own test.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/headless/HeadlessBackend.h"

using gf::Log;

namespace {

TEST(Log, KeepsEveryLineInOrderWithItsLevel) {
    Log::Clear();
    Log::Info("Shield Time: 5");
    Log::Error("Save file not fount in /tmp/x/player.dat");
    Log::Info("");
    ASSERT_EQ(Log::Lines().size(), 3u);
    EXPECT_EQ(Log::Lines()[0].text, "Shield Time: 5");
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Info);
    EXPECT_EQ(Log::Lines()[1].text, "Save file not fount in /tmp/x/player.dat");
    EXPECT_EQ(Log::Lines()[1].level, Log::Level::Error);
    EXPECT_EQ(Log::Lines()[2].text, "");
    EXPECT_EQ(Log::Dropped(), 0u);
}

TEST(Log, ANewEngineStartsAFreshLog) {
    Log::Info("from before");
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 1);
    EXPECT_TRUE(Log::Lines().empty());
}

// A long session writes lines for hours; the log keeps a window of the latest, counting the rest.
TEST(Log, KeepsTheLatestLinesAndCountsTheDroppedOnes) {
    Log::Clear();
    // With K kept lines this writes 3K + 7, so 2K + 7 are dropped and the oldest line left is
    // number 2K + 7. The odd 7 keeps the total from being a multiple of K.
    const std::size_t written = 3 * Log::KeptLines + 7;
    for (std::size_t i = 0; i < written; ++i) Log::Info("line " + std::to_string(i));
    ASSERT_EQ(Log::Lines().size(), Log::KeptLines);
    EXPECT_EQ(Log::Dropped(), written - Log::KeptLines);
    EXPECT_EQ(Log::Lines().front().text, "line " + std::to_string(written - Log::KeptLines));
    EXPECT_EQ(Log::Lines().back().text, "line " + std::to_string(written - 1));
}

TEST(Log, TextFromOutsideIsStoredPrintable) {
    Log::Clear();
    Log::Info("Broken save file /home/jos\xE9/player.dat (class is \"\x1B\n\")");
    // The lone byte E9 is not valid UTF-8 and comes out as the four characters \xE9; the escape
    // byte and the line break are spelled out too. The quotes stay as they are.
    EXPECT_EQ(Log::Lines()[0].text, "Broken save file /home/jos\\xE9/player.dat (class is \"\\x1B\\n\")");
    Log::Info(std::string(100000, 'x'));
    // The 100000 characters are cut, and the full length is added at the end, so one huge line
    // cannot fill the log.
    EXPECT_LT(Log::Lines()[1].text.size(), 1100u);
    EXPECT_TRUE(Log::Lines()[1].text.ends_with("(100000 bytes)"));
}

TEST(Log, ErrorLinesReachStandardErrorWithoutEcho) {
    Log::SetEcho(false);
    testing::internal::CaptureStderr();
    Log::Info("quiet");
    Log::Error("Could not save /x/player.dat: No space left on device");
    // Compares the whole captured output: with echo off the info line is absent, and the error
    // carries its prefix and line break.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Could not save /x/player.dat: No space left on device\n");
}

}  // namespace
