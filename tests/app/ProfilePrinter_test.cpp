/*
 * Writes profile bytes to a temporary player.dat, runs PrintProfile on it and checks the exit code
 * together with the captured output. A readable profile gives 0 and JSON on standard output; a
 * damaged one gives 1, nothing on standard output and the reason on standard error.
 */
#include "app/ProfilePrinter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ProfileStream.h"
#include "support/TempDir.h"

namespace {

class ProfilePrinterTest : public testing::Test {
protected:
    std::string Write(const profile_stream::Bytes& bytes) {
        const std::string path = (dir / "player.dat").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before PrintProfile opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }
    TempDir dir;
};

TEST_F(ProfilePrinterTest, PrintsAForeignProfilesMembersInFileOrder) {
    const std::string path = Write(profile_stream::ForeignProfileBytes());
    testing::internal::CaptureStdout();
    EXPECT_EQ(PrintProfile(path), 0);
    // The ordered variant keeps members as they were printed; plain nlohmann::json sorts them by
    // name and would hide a wrong order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(testing::internal::GetCapturedStdout());

    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    std::vector<std::string> expected;
    for (const PlayerData::Member& member : PlayerData::Members()) expected.emplace_back(member.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(json["level"], 37);
    EXPECT_EQ(json["shieldLvl"], 0);  // as the file holds it: the game mends it when it loads
    EXPECT_EQ(json["wtf"], -10);
    EXPECT_EQ(json["musicOn"], false);
    EXPECT_EQ(json["timeRecord"], 3725.5);
    // The member is a float, so the printed number is 3.3f widened to double, which differs
    // slightly from 3.3.
    EXPECT_EQ(json["speedMovement"].get<double>(), double(3.3f));
}

TEST_F(ProfilePrinterTest, AnUnreadableFileExitsOneWithTheReason) {
    profile_stream::Bytes bytes = profile_stream::ForeignProfileBytes();
    bytes.resize(100);
    const std::string path = Write(bytes);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrintProfile(path), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find("byte "), std::string::npos) << err;
}

}  // namespace
