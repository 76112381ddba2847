#include "platform/log/Log.h"

#include <gtest/gtest.h>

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
}

TEST(Log, ANewEngineStartsAFreshLog) {
    Log::Info("from before");
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 1);
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
