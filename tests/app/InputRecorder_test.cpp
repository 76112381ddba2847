/*
 * Records short sessions one frame at a time, closes them, and reads the text back through
 * InputScript, so the recorder is judged by what a replay would get. A recorder comes from Open
 * with a path and a seed, takes Record calls in frame order, and is ended by Finish with the
 * number of frames; the file is read only after Finish has returned true. Failure shows as a null
 * recorder or a false Finish, with the reason in the error string.
 */
#include "app/InputRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/FileText.h"
#include "support/TempDir.h"

using gf::TouchPhase;
using Kind = InputScript::Kind;

namespace {

// The session's language comes from the device's list; its replay names that list, since a
// headless run would otherwise read English and label every text in it.
TEST(InputRecorder, TheReplaysCommandNamesTheDevicesLanguages) {
    TempDir dir;
    std::string error;
    // An empty flag stands for "no --language at all"; the pair holds it as a C string, so testing
    // its first character for zero tells the two cases apart.
    for (const auto& [languages, flag] : {std::pair{std::vector<std::string>{"de-AT", "en"}, " --language de-AT,en "},
                                          std::pair{std::vector<std::string>{}, ""}}) {
        const std::string path = (dir / "session.txt").string();
        auto recorder = InputRecorder::Open(path, 9, error, languages);
        ASSERT_NE(recorder, nullptr) << error;
        ASSERT_TRUE(recorder->Finish(0, error)) << error;
        const std::string text = ReadFile(path);
        // Searching from the command onward keeps a match elsewhere in the file from counting. If
        // the command were absent, find would give npos and substr would throw, which also fails
        // the test.
        const std::string command = text.substr(text.find("glidefire --headless"));
        if (*flag)
            EXPECT_NE(command.find(flag), std::string::npos) << command;
        else
            EXPECT_EQ(command.find("--language"), std::string::npos) << command;
    }
}

TEST(InputRecorder, WritesEachFramesInputAsAScriptThatReadsBackTheSame) {
    TempDir dir;
    const std::string path = (dir / "session.txt").string();
    std::string error;
    auto recorder = InputRecorder::Open(path, 42, error);
    ASSERT_NE(recorder, nullptr) << error;

    InputScript::Event click{.frame = 99, .kind = Kind::Click, .control = "GameManager.startGame", .line = 7};
    gf::InputFrame first;
    // Finger 3 is first seen already resting, with no Began before it, and is still written as it
    // stands.
    first.touches = {{0, TouchPhase::Began, {100.25f, 700}}, {3, TouchPhase::Stationary, {5, 6}}};
    recorder->Record(0, 1.0 / 60, {1300, 720}, first, {&click});
    gf::InputFrame second;
    second.backKey = true;
    // The screen is the same as in frame 0, so no screen line is expected here; the new size in
    // frame 2 brings the next one.
    recorder->Record(1, 0.0171, {1300, 720}, second, {});
    gf::InputFrame third;
    third.touches = {{0, TouchPhase::Ended, {120, 640}}};
    recorder->Record(2, 0.1, {1920, 1080}, third, {});
    gf::InputFrame away;  // the window cancels the finger held as the player switches away
    away.touches = {{3, TouchPhase::Canceled, {5, 6}}};
    away.appLeft = true;
    recorder->Record(3, 0.02, {1920, 1080}, away, {});
    gf::InputFrame back;
    back.appReturned = true;
    recorder->Record(4, 0.03, {1920, 1080}, back, {});
    ASSERT_TRUE(recorder->Finish(5, error)) << error;

    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("--seed 42"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("# frames 5\n")) << text;
    InputScript::Error parseError;
    const auto script = InputScript::Parse(text, parseError);
    ASSERT_TRUE(script) << parseError.line << ": " << parseError.message << "\n" << text;
    std::vector<std::string> lines;
    for (const auto& e : script->Events()) lines.push_back(InputScript::Line(e));
    // Within a frame the order is screen, elapsed, touches, then clicks, keys or app changes.
    // Times carry enough digits to read back as the same double, so 1.0 / 60 becomes
    // 0.016666666666666666.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0 screen 1300 720", "0 elapsed 0.016666666666666666", "0 touch 0 began 100.25 700",
                         "0 touch 3 stationary 5 6", "0 click GameManager.startGame", "1 elapsed 0.0171",
                         "1 key back", "2 screen 1920 1080", "2 elapsed 0.1", "2 touch 0 ended 120 640",
                         "3 elapsed 0.02", "3 touch 3 canceled 5 6", "3 app leave", "4 elapsed 0.03", "4 app return"}));

    // Replayed, the finger the window cancelled is cancelled once, as the game saw it (the click,
    // which needs a scene, left out).
    std::string touchesOnly;
    for (const auto& e : script->Events())
        if (e.control.empty()) touchesOnly += InputScript::Line(e) + "\n";
    InputScript replay = *InputScript::Parse(touchesOnly, parseError);
    std::vector<gf::InputFrame> frames(5);
    for (uint64_t f = 0; f < 5; ++f) replay.Apply(f, frames[f]);
    // Frame 3 holds two reasons to cancel finger 3, its own canceled line and the app leaving, yet
    // only one touch may come out.
    ASSERT_EQ(frames[3].touches.size(), 1u);
    EXPECT_EQ(frames[3].touches[0].fingerId, 3);
    EXPECT_EQ(frames[3].touches[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(frames[3].appLeft);
    EXPECT_TRUE(frames[4].appReturned);
}

TEST(InputRecorder, AFileThatCannotBeMadeIsRefusedAtOnce) {
    TempDir dir;
    std::string error;
    // The directory "gone" is never created, so the file has no parent to be made in.
    EXPECT_EQ(InputRecorder::Open((dir / "gone" / "session.txt").string(), 0, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(InputRecorder, AFullStorageIsReportedAtTheEnd) {
    std::string error;
    // On Linux /dev/full opens normally but refuses writes for lack of space, so Open succeeds and
    // the failure must be carried as far as Finish.
    auto recorder = InputRecorder::Open("/dev/full", 0, error);
    ASSERT_NE(recorder, nullptr) << error;
    recorder->Record(0, 1.0 / 60, {1300, 720}, {}, {});
    EXPECT_FALSE(recorder->Finish(1, error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

// A window's day is the device's; a replay reads the headless day unless the recording says otherwise.
TEST(InputRecorder, WritesTheDayWheneverAReplayWouldReadAnother) {
    TempDir dir;
    const std::string path = (dir / "session.txt").string();
    std::string error;
    auto recorder = InputRecorder::Open(path, 1, error);
    ASSERT_NE(recorder, nullptr) << error;
    // The second day repeats the first and needs no line. The last is the headless day itself,
    // which must still be written: without "3 date 2000-01-01" a replay would stay on 2025-03-15.
    const gf::Date days[] = {{2025, 3, 14}, {2025, 3, 14}, {2025, 3, 15}, gf::Calendar::kHeadlessDay};
    for (uint64_t f = 0; f < 4; ++f) {
        gf::InputFrame frame;
        frame.date = days[f];
        recorder->Record(f, 1.0 / 60, {1300, 720}, frame, {});
    }
    ASSERT_TRUE(recorder->Finish(4, error)) << error;
    InputScript::Error parseError;
    const auto script = InputScript::Parse(ReadFile(path), parseError);
    ASSERT_TRUE(script) << parseError.message;
    std::vector<std::string> dates;
    for (const auto& e : script->Events())
        if (e.kind == Kind::Date) dates.push_back(InputScript::Line(e));
    EXPECT_EQ(dates, (std::vector<std::string>{"0 date 2025-03-14", "2 date 2025-03-15", "3 date 2000-01-01"}));
}

}  // namespace
