/*
 * Checks the text script that stands in for a player, from parsing to delivery. Parse turns text
 * into events ordered by frame or fills an Error with a line and a reason, and Line prints an
 * event so that Parse reads it back. CheckFrames and CheckControls test a parsed script against
 * the run's length and the registered controls; Apply then fills one InputFrame and works the
 * controls named for that frame. Held fingers, screen size and date are remembered inside the
 * script between calls, so frames are applied in rising order from 0.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using gf::TouchPhase;

namespace {

// One malformed script with the error it must give. Lines count from 1, and blank lines and
// comments count too.
struct BadScript {
    const char* name;
    const char* text;
    int line;
    const char* says;  // part of the message
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures,
    // where it would otherwise dump the struct's raw bytes.
    friend void PrintTo(const BadScript& b, std::ostream* os) { *os << b.name; }
};

class BadScriptTest : public testing::TestWithParam<BadScript> {};

// One bad line refuses the whole script, even when good lines come before it. The line number must
// match exactly, while the message need only contain the expected part, so its other wording may
// change freely.
TEST_P(BadScriptTest, FailsOnTheFirstBadLineWithItsNumberAndReason) {
    const BadScript& c = GetParam();
    InputScript::Error error;
    EXPECT_FALSE(InputScript::Parse(c.text, error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    testing::Values(
        BadScript{"NotAFrame", "x key back\n", 1, "frame number"},
        BadScript{"NegativeFrame", "-1 key back\n", 1, "frame number"},
        BadScript{"FractionalFrame", "1.5 key back\n", 1, "frame number"},
        BadScript{"FrameOnly", "# start\n\n7\n", 3, "missing event"},
        BadScript{"UnknownEvent", "0 key back\n3 jump\n", 2, "unknown event \"jump\""},
        BadScript{"TouchTooShort", "4 touch 0 began 100\n", 1, "usage: F touch"},
        BadScript{"TouchBadPhase", "4 touch 0 flying 100 200\n", 1, "bad touch phase \"flying\""},
        BadScript{"TouchBadFinger", "4 touch -1 began 100 200\n", 1, "bad finger id"},
        BadScript{"TouchBadX", "4 touch 0 began left 200\n", 1, "bad touch position"},
        BadScript{"TouchNotANumber", "4 touch 0 began 100 nan\n", 1, "bad touch position"},
        BadScript{"TouchTrailingJunk", "4 touch 0 began 100 200px\n", 1, "bad touch position"},
        BadScript{"ClickWithoutControl", "0 click\n", 1, "usage: F click"},
        BadScript{"ToggleMaybe", "0 toggle GameManager.changeMusic maybe\n", 1, "usage: F toggle"},
        BadScript{"SliderNoValue", "0 slider GameManager.speed\n", 1, "usage: F slider"},
        BadScript{"SliderBadValue", "0 slider GameManager.speed fast\n", 1, "usage: F slider"},
        BadScript{"PointerSideways", "0 pointer sideways LaserBtnScript\n", 1, "usage: F pointer"},
        BadScript{"OtherKey", "0 key home\n", 1, "usage: F key back"},
        BadScript{"KeyExtraWord", "0 key back now\n", 1, "usage: F key back"},
        BadScript{"AppSideways", "0 app sideways\n", 1, "usage: F app leave|return"},
        BadScript{"AppAlone", "0 app\n", 1, "usage: F app leave|return"},
        BadScript{"ElapsedNegative", "3 elapsed -0.01\n", 1, "usage: F elapsed"},
        BadScript{"ElapsedNotANumber", "3 elapsed soon\n", 1, "usage: F elapsed"},
        BadScript{"ElapsedTwiceInAFrame", "3 elapsed 0.01\n2 key back\n3 elapsed 0.02\n", 3, "second elapsed time for frame 3"},
        BadScript{"ScreenWithoutHeight", "0 screen 1300\n", 1, "usage: F screen"},
        BadScript{"ScreenOfNoSize", "0 screen 0 720\n", 1, "usage: F screen"},
        // As --screen: a frame of ten million pixels' width never ends drawing, and a tenth of a
        // pixel's height puts the field's margins out of any integer's reach.
        BadScript{"ScreenPastTheLargest", "0 screen 1e7 1\n", 1, "each from 1 to 16384"},
        BadScript{"ScreenOneTooWide", "0 screen 16385 1080\n", 1, "usage: F screen"},
        BadScript{"ScreenBelowAPixel", "108 screen 10 1e-30\n", 1, "usage: F screen"},
        BadScript{"ScreenOfPartPixels", "0 screen 1300.5 720\n", 1, "whole pixels"},
        BadScript{"UnknownEventQuotedPrintable", "0 \x1B[2J\n", 1, "unknown event \"\\x1B[2J\""},
        BadScript{"AfterGoodLines", "0 key back\n1 click GameManager.startGame # go\n\n# more\n9 touch 1 began 1 2 3\n", 5,
                  "usage: F touch"}),
    [](const auto& info) { return std::string(info.param.name); });

// The input also mixes in Windows line ends, a line of spaces only and a trailing comment, none of
// which may leak into an event.
TEST(InputScript, ParsesEveryEventKindSortedByFrameInFileOrderWithinAFrame) {
    InputScript::Error error;
    const auto script = InputScript::Parse(
        "# a comment line\r\n"
        "  \r\n"
        "10 key back   # trailing comment\r\n"
        "2 touch 3 began 100.5 -20\r\n"
        "2 touch 3 moved 1e2 7\r\n"
        "5 click GameManager.startGame\r\n"
        "5 toggle GameManager.changeMusic off\r\n"
        "5 slider Settings.speed 0.75\r\n"
        "6 pointer down LaserBtnScript\r\n"
        "6 pointer up LaserBtnScript\r\n",
        error);
    ASSERT_TRUE(script.has_value()) << error.line << ": " << error.message;
    const auto& e = script->Events();
    ASSERT_EQ(e.size(), 8u);
    // The touches stand below the key event in the text but belong to frame 2, so they come first.
    // Events of one frame keep their file order, which needs a stable sort: began must stay ahead
    // of moved.
    EXPECT_EQ(e[0].frame, 2u);
    EXPECT_EQ(e[0].kind, InputScript::Kind::Touch);
    EXPECT_EQ(e[0].touch.fingerId, 3);
    EXPECT_EQ(e[0].touch.phase, TouchPhase::Began);
    EXPECT_EQ(e[0].touch.position, (gf::Vec2{100.5f, -20}));
    EXPECT_EQ(e[1].touch.phase, TouchPhase::Moved);
    EXPECT_EQ(e[1].touch.position.x, 100.0f);
    EXPECT_EQ(e[2].kind, InputScript::Kind::Click);
    EXPECT_EQ(e[2].control, "GameManager.startGame");
    EXPECT_EQ(e[3].kind, InputScript::Kind::Toggle);
    EXPECT_FALSE(e[3].on);
    EXPECT_EQ(e[4].kind, InputScript::Kind::Slider);
    EXPECT_EQ(e[4].value, 0.75f);
    EXPECT_EQ(e[5].kind, InputScript::Kind::PointerDown);
    EXPECT_EQ(e[6].kind, InputScript::Kind::PointerUp);
    EXPECT_EQ(e[7].kind, InputScript::Kind::KeyBack);
    EXPECT_EQ(e[7].frame, 10u);
    // The key event is sorted last but was read from the third line, after the comment and the
    // blank line.
    EXPECT_EQ(e[7].line, 3) << "events keep their line numbers for later messages";
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    InputScript::Error error;
    // The literal is split in two because a hex escape takes as many hex digits as follow it:
    // joined up, the 5 would become part of \xBF.
    const auto script = InputScript::Parse("\xEF\xBB\xBF" "5 key back\n", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    ASSERT_EQ(script->Events().size(), 1u);
    EXPECT_EQ(script->Events()[0].frame, 5u);
}

// The recorder writes its events with Line; the replay must read back exactly what was seen.
TEST(InputScript, ALineReadsBackAsTheSameEventToTheBit) {
    using K = InputScript::Kind;
    // The float one step above 0.1f prints as 0.1 if too few digits are written, and would then
    // read back as its neighbour.
    const float odd = std::nextafter(0.1f, 1.0f);
    // The events are listed in frame order, so Parse's sort leaves them in place and they can be
    // compared index by index. Negative zero and the tiny 1e-45f are values that careless printing
    // or reading would turn into plain zero.
    const std::vector<InputScript::Event> events = {
        {.frame = 0, .kind = K::Screen, .size = {1300, 720}},
        {.frame = 0, .kind = K::Elapsed, .seconds = 1.0 / 60.0},
        {.frame = 7, .kind = K::Elapsed, .seconds = 0.016680921999977727},
        {.frame = 7, .kind = K::Touch, .touch = {3, TouchPhase::Moved, {odd, -0.0f}}},
        {.frame = 7, .kind = K::Touch, .touch = {0, TouchPhase::Canceled, {1e-45f, 1949.99f}}},
        {.frame = 8, .kind = K::Click, .control = "GameManager.startGame"},
        {.frame = 8, .kind = K::Toggle, .control = "GameManager.pullToggle", .on = true},
        {.frame = 8, .kind = K::Slider, .control = "PauseView.speedSlider", .value = odd},
        {.frame = 9, .kind = K::PointerDown, .control = "LaserBtnScript"},
        {.frame = 9, .kind = K::PointerUp, .control = "LaserBtnScript"},
        {.frame = 9, .kind = K::KeyBack},
    };
    std::string text;
    for (const auto& e : events) text += InputScript::Line(e) + "\n";
    InputScript::Error error;
    const auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script.has_value()) << error.line << ": " << error.message << "\n" << text;
    ASSERT_EQ(script->Events().size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& want = events[i];
        const auto& got = script->Events()[i];
        // Adds the script line of the event to any failure in this pass, since the bare values do
        // not tell which event they came from.
        SCOPED_TRACE(InputScript::Line(want));
        EXPECT_EQ(got.frame, want.frame);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.touch.fingerId, want.touch.fingerId);
        EXPECT_EQ(got.touch.phase, want.touch.phase);
        // Bits are compared because == holds 0.0 and -0.0 to be equal and would let a lost sign
        // through.
        EXPECT_EQ(std::bit_cast<uint32_t>(got.touch.position.x), std::bit_cast<uint32_t>(want.touch.position.x));
        EXPECT_EQ(std::bit_cast<uint32_t>(got.touch.position.y), std::bit_cast<uint32_t>(want.touch.position.y));
        EXPECT_EQ(got.control, want.control);
        EXPECT_EQ(got.on, want.on);
        EXPECT_EQ(std::bit_cast<uint32_t>(got.value), std::bit_cast<uint32_t>(want.value));
        EXPECT_EQ(std::bit_cast<uint64_t>(got.seconds), std::bit_cast<uint64_t>(want.seconds));
        EXPECT_EQ(got.size, want.size);
    }
}

TEST(InputScript, AnEventPastTheRunsFramesIsAnErrorOnTheFirstSuchLine) {
    InputScript::Error error;
    const auto script = InputScript::Parse("3 key back\n12 key back\n9 key back\n10 elapsed 0.02\n", error);
    ASSERT_TRUE(script.has_value());
    // Frames count from 0, so a run of 13 ends with frame 12 and the latest event just fits.
    EXPECT_TRUE(script->CheckFrames(13, error));
    EXPECT_FALSE(script->CheckFrames(10, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("frame 12"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("--frames 10"), std::string::npos) << error.message;
}

TEST(InputScript, ElapsedTimesAndTheScreenSizeComeWithTheirFrames) {
    InputScript::Error error;
    auto script = InputScript::Parse("0 elapsed 0.02\n2 screen 1300 720\n2 elapsed 0.1\n5 screen 640 480\n", error);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->ElapsedAt(0), 0.02);
    // An elapsed time belongs to its own frame alone: frame 1 has none and does not inherit 0.02
    // from frame 0.
    EXPECT_EQ(script->ElapsedAt(1), std::nullopt);
    EXPECT_EQ(script->ElapsedAt(2), 0.1);
    std::vector<std::optional<gf::Vec2>> screens;
    for (uint64_t f = 0; f <= 6; ++f) {
        // A fresh frame each time shows that the size comes from the script's memory and not from
        // what the last Apply left in the frame.
        gf::InputFrame frame;
        script->Apply(f, frame);
        screens.push_back(frame.screen);
    }
    using S = std::optional<gf::Vec2>;
    // Unlike a time, a size lasts until the next one: nothing for frames 0 and 1, then 1300 by 720
    // for 2 to 4, then 640 by 480 from 5 on.
    EXPECT_EQ(screens, (std::vector<S>{S{}, S{}, gf::Vec2{1300, 720}, gf::Vec2{1300, 720}, gf::Vec2{1300, 720},
                                       gf::Vec2{640, 480}, gf::Vec2{640, 480}}));
}

TEST(InputScript, AScreenTakesWholePixelsUpToTheLargestSide) {
    InputScript::Error error;
    // Both limits, 1 and 16384, are allowed on either side. Whether a number is whole depends on
    // its value and not on its spelling, so 2.4e3 and 1080.0 pass where 1300.5 does not.
    const auto script = InputScript::Parse("0 screen 1 16384\n1 screen 16384 1\n2 screen 2.4e3 1080.0\n", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    EXPECT_EQ(script->Events()[0].size, (gf::Vec2{1, 16384}));
    EXPECT_EQ(script->Events()[2].size, (gf::Vec2{2400, 1080}));
}

TEST(InputScript, AnEmptyScriptIsFine) {
    InputScript::Error error;
    const auto script = InputScript::Parse("", error);
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(script->Events().empty());
}

TEST(InputScript, AMissingFileIsAnErrorAboutTheFile) {
    TempDir dir;
    InputScript::Error error;
    EXPECT_FALSE(InputScript::Load((dir / "missing.txt").string(), error).has_value());
    EXPECT_EQ(error.line, 0);
    EXPECT_TRUE(error.cannotRead);
    EXPECT_NE(error.message.find("missing.txt"), std::string::npos);
}

TEST(InputScript, ADirectoryIsRefusedAsABadScript) {
    TempDir dir;
    InputScript::Error error;
    EXPECT_FALSE(InputScript::Load(dir.Path().string(), error).has_value());
    // A directory exists, so it is not reported as unreadable. POSIX systems can let a directory
    // be opened and fail only at the read, which makes this a case of its own.
    EXPECT_FALSE(error.cannotRead);
    EXPECT_NE(error.message.find(dir.Path().string()), std::string::npos);
}

TEST(InputScript, LoadsAFile) {
    TempDir dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(dir / "in.txt") << "3 key back\n";
    InputScript::Error error;
    const auto script = InputScript::Load((dir / "in.txt").string(), error);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->Events().size(), 1u);
}

/// A scene with one control of each kind, registered by name as the game's scene does.
class InputScriptApplyTest : public EngineFixture {
protected:
    // The pointers are filled in while Load runs the callback, so the listeners can be added only
    // after it returns. The toggle starts on and the slider at 0.5 in a range of 0 to 1; the tests
    // choose their values against these.
    InputScriptApplyTest() {
        Load([this](gf::Scene& s) {
            button = &s.CreateObject("Start").AddComponent<gf::Button>();
            toggle = &s.CreateObject("Music").AddComponent<gf::Toggle>(gf::Vec2{50, 50}, true);
            slider = &s.CreateObject("Speed").AddComponent<gf::Slider>(gf::Vec2{300, 30}, 0, 1, 0.5f);
            gf::SceneObject& laser = s.CreateObject("Laser");
            laserImage = &laser.AddComponent<gf::Button>();
            pointer = &laser.AddComponent<gf::PointerEvents>();
            gf::Ui::RegisterControl("GameManager.startGame", *button);
            gf::Ui::RegisterControl("GameManager.changeMusic", *toggle);
            gf::Ui::RegisterControl("Settings.speed", *slider);
            // The name is registered for the button, while the down and up callbacks sit on a
            // PointerEvents of the same object. A scripted pointer event therefore has to get from
            // the registered control to its neighbour.
            gf::Ui::RegisterControl("LaserBtnScript", *laserImage);
        });
        button->AddListener([this] { log.push_back("click"); });
        toggle->AddListener([this](bool on) { log.push_back(on ? "on" : "off"); });
        slider->AddListener([this](float v) { log.push_back("slider " + std::to_string(v)); });
        pointer->OnDown([this] { log.push_back("down"); });
        pointer->OnUp([this] { log.push_back("up"); });
    }
    // ASSERT macros return without a value and cannot be used here, so a bad script is noted as a
    // failure and an empty one is returned for the test to run on.
    InputScript Parse(const std::string& text) {
        InputScript::Error error;
        auto script = InputScript::Parse(text, error);
        EXPECT_TRUE(script.has_value()) << error.line << ": " << error.message;
        return script ? *script : InputScript{};
    }

    // These point at components created inside the scene; the fixture does not own or delete them.
    gf::Button* button = nullptr;
    gf::Toggle* toggle = nullptr;
    gf::Slider* slider = nullptr;
    gf::Button* laserImage = nullptr;
    gf::PointerEvents* pointer = nullptr;
    // The listeners of all the controls write to this one list, so a test can check the order of
    // calls across controls as well as within one.
    std::vector<std::string> log;
};

TEST_F(InputScriptApplyTest, DeliversEachFramesEventsOnThatFrame) {
    InputScript script = Parse(
        "1 touch 2 began 10 20\n"
        "1 key back\n"
        "2 click GameManager.startGame\n"
        "2 toggle GameManager.changeMusic on\n"  // already on: no change, no event
        "2 toggle GameManager.changeMusic off\n"
        "3 slider Settings.speed 0.25\n"
        "3 pointer down LaserBtnScript\n"
        "4 pointer up LaserBtnScript\n");
    InputScript::Error error;
    // Checked before the first Apply, so that a mistyped name shows up as a script error and not
    // as a missing entry in the log.
    ASSERT_TRUE(script.CheckControls(error)) << error.message;

    gf::InputFrame frame;
    script.Apply(0, frame);
    EXPECT_TRUE(frame.touches.empty());
    EXPECT_FALSE(frame.backKey);
    script.Apply(1, frame);
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].fingerId, 2);
    EXPECT_TRUE(frame.backKey);
    EXPECT_TRUE(log.empty());
    // Runs one frame past the last event, to show that nothing is delivered twice.
    for (uint64_t f = 2; f <= 5; ++f) script.Apply(f, frame);
    // The toggle appears once, as "off", since its first line asked for the state it already had.
    // The slider's text is built with to_string just as the listener builds it, so the two match
    // digit for digit.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "off", "slider " + std::to_string(0.25f), "down", "up"}));
}

TEST_F(InputScriptApplyTest, AFingerStaysDownUntilItEnds) {
    InputScript script = Parse(
        "1 touch 0 began 10 20\n"
        "3 touch 0 moved 30 40\n"
        "3 touch 5 began 1 1\n"
        "4 touch 5 canceled 1 1\n"
        "5 touch 0 ended 30 40\n");
    std::vector<std::vector<gf::Touch>> frames;
    for (uint64_t f = 0; f <= 6; ++f) {
        gf::InputFrame frame;
        script.Apply(f, frame);
        frames.push_back(frame.touches);
    }
    // Reduces a frame to finger and phase pairs, so that the order of the list is compared too;
    // positions are checked separately where they matter.
    auto phases = [](const std::vector<gf::Touch>& ts) {
        std::vector<std::pair<int, gf::TouchPhase>> out;
        for (const auto& t : ts) out.emplace_back(t.fingerId, t.phase);
        return out;
    };
    using P = gf::TouchPhase;
    using V = std::vector<std::pair<int, gf::TouchPhase>>;
    EXPECT_EQ(phases(frames[0]), V{});
    EXPECT_EQ(phases(frames[1]), (V{{0, P::Began}}));
    // No line mentions finger 0 on frame 2, yet it is still listed, resting at 10, 20 where it
    // went down.
    EXPECT_EQ(phases(frames[2]), (V{{0, P::Stationary}}));
    EXPECT_EQ(frames[2][0].position, (gf::Vec2{10, 20}));
    EXPECT_EQ(phases(frames[3]), (V{{0, P::Moved}, {5, P::Began}}));
    // Touches written for the frame come first and the fingers merely held follow, so finger 5 is
    // ahead of finger 0 although it went down later.
    EXPECT_EQ(phases(frames[4]), (V{{5, P::Canceled}, {0, P::Stationary}}));
    EXPECT_EQ(frames[4][1].position, (gf::Vec2{30, 40}));
    // An ended finger is listed once more with its final phase, and is gone from the next frame
    // on.
    EXPECT_EQ(phases(frames[5]), (V{{0, P::Ended}}));
    EXPECT_EQ(phases(frames[6]), V{});
}

TEST_F(InputScriptApplyTest, AnUnknownControlIsAnErrorOnItsLine) {
    const InputScript script = Parse("0 click GameManager.startGame\n\n2 click GameManager.startGmae\n");
    InputScript::Error error;
    EXPECT_FALSE(script.CheckControls(error));
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.message.find("GameManager.startGmae"), std::string::npos);
}

TEST_F(InputScriptApplyTest, AControlOfTheWrongKindIsAnErrorOnItsLine) {
    // All these names are registered, so only the kind of control can be at fault. In the last one
    // startGame is a button, as LaserBtnScript is, but its object has no PointerEvents to take the
    // event.
    for (const char* text : {"5 click GameManager.changeMusic\n", "5 toggle GameManager.startGame on\n",
                             "5 slider GameManager.startGame 1\n", "5 pointer down GameManager.startGame\n"}) {
        const InputScript script = Parse(text);
        InputScript::Error error;
        EXPECT_FALSE(script.CheckControls(error)) << text;
        EXPECT_EQ(error.line, 1) << text;
    }
}

TEST_F(InputScriptApplyTest, AnEventForAnInactiveControlIsLoggedAndIgnored) {
    InputScript script = Parse("0 click GameManager.startGame\n0 toggle GameManager.changeMusic off\n");
    // Two ways for a control to be out of use: its whole object is inactive, or the control itself
    // is not interactable. Neither may stop the script; each event leaves one log line and changes
    // nothing.
    button->object().SetActive(false);
    toggle->interactable = false;
    gf::InputFrame frame;
    script.Apply(0, frame);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(toggle->IsOn());
    ASSERT_EQ(gf::Log::Lines().size(), 2u);
    // rfind with a start of 0 can match only at the very beginning, which makes this a starts-with
    // test.
    EXPECT_EQ(gf::Log::Lines()[0].text.rfind("INPUT: line 1: GameManager.startGame", 0), 0u) << gf::Log::Lines()[0].text;
    EXPECT_EQ(gf::Log::Lines()[1].text.rfind("INPUT: line 2:", 0), 0u);
}

TEST(InputScript, ParsesTheAppLeavingAndComingBack) {
    InputScript::Error error;
    const auto script = InputScript::Parse("9 app return\n4 app leave\n", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    ASSERT_EQ(script->Events().size(), 2u);
    // The return is written first but belongs to frame 9, so the sort puts the leave of frame 4
    // ahead of it.
    EXPECT_EQ(script->Events()[0].kind, InputScript::Kind::AppLeave);
    EXPECT_EQ(script->Events()[0].frame, 4u);
    EXPECT_EQ(script->Events()[1].kind, InputScript::Kind::AppReturn);
}

// As on a device: the fingers held as the app goes are never lifted for it, they are cancelled,
// and they stay up after the player comes back.
TEST_F(InputScriptApplyTest, LeavingTheAppCancelsTheFingersHeld) {
    InputScript script = Parse(
        "1 touch 0 began 10 20\n"
        "1 touch 3 began 50 60\n"
        "2 touch 3 moved 70 80\n"
        "3 app leave\n"
        "5 app return\n");
    std::vector<gf::InputFrame> frames;
    for (uint64_t f = 0; f <= 6; ++f) {
        gf::InputFrame frame;
        script.Apply(f, frame);
        frames.push_back(frame);
    }
    EXPECT_FALSE(frames[2].appLeft);
    EXPECT_TRUE(frames[3].appLeft);
    EXPECT_FALSE(frames[3].appReturned);
    // No line lifts either finger, so both cancellations come from the app leaving. They follow
    // the order in which the fingers went down, which makes index 1 finger 3, last moved to 70,
    // 80.
    ASSERT_EQ(frames[3].touches.size(), 2u);
    for (const gf::Touch& t : frames[3].touches) EXPECT_EQ(t.phase, TouchPhase::Canceled) << t.fingerId;
    EXPECT_EQ(frames[3].touches[1].position, (gf::Vec2{70, 80})) << "cancelled where it last stood";
    // Leaving also clears the held list; otherwise both fingers would go on being listed as
    // resting.
    EXPECT_TRUE(frames[4].touches.empty());
    EXPECT_TRUE(frames[5].appReturned);
    EXPECT_FALSE(frames[5].appLeft);
    EXPECT_TRUE(frames[6].touches.empty());
}

/// The held-finger rules written the plain way, one finger at a time: the reference the
/// script's own bookkeeping must match.
class HeldFingersReference {
public:
    // Call once for each frame, in order. The result is the scripted touches as written, followed
    // by a Stationary entry at the last known position for each held finger that has no touch of
    // its own in this frame.
    std::vector<gf::Touch> Frame(const std::vector<gf::Touch>& scripted) {
        std::vector<gf::Touch> out = scripted;
        for (const gf::Touch& h : held_) {
            const bool listed =
                std::any_of(scripted.begin(), scripted.end(), [&](const gf::Touch& t) { return t.fingerId == h.fingerId; });
            if (!listed) out.push_back({h.fingerId, TouchPhase::Stationary, h.position});
        }
        // Taken one by one in file order, so a finger named twice is left as its last touch says:
        // Ended and then Began leaves it held, now at the end of the list. Any phase that is not
        // Ended or Canceled counts as down, so a Moved without a Began starts a hold. A finger
        // already held keeps its place and changes only its position, and lifting one that is not
        // held does nothing.
        for (const gf::Touch& t : scripted) {
            auto it = std::find_if(held_.begin(), held_.end(), [&](const gf::Touch& h) { return h.fingerId == t.fingerId; });
            const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            if (down && it == held_.end()) held_.push_back(t);
            else if (down) it->position = t.position;
            else if (it != held_.end()) held_.erase(it);
        }
        return out;
    }

private:
    // Fingers still down after the last call, in the order they went down, which is also the order
    // of the Stationary entries. The stored phase is the one the finger was added with and is not
    // read again.
    std::vector<gf::Touch> held_;
};

// Many fingers going down, moving, lifting and coming back, several to a frame and the same
// finger twice in one frame: every frame's list is the reference's, in the same order.
TEST(InputScript, ManyHeldFingersAreListedAsOneAtATimeWouldList) {
    // A fixed seed and plain remainders give the same script with every standard library; the
    // standard distributions may differ between them.
    std::mt19937 random(5);
    constexpr uint64_t kFrames = 60;
    std::vector<std::vector<gf::Touch>> scripted(kFrames);
    std::string text;
    // Up to 299 touches a frame are drawn from 400 fingers, so repeats within a frame and long
    // lists of held fingers are both common.
    for (uint64_t f = 0; f < kFrames; ++f)
        for (int n = int(random() % 300); n > 0; --n) {
            const gf::Vec2 at{float(random() % 1950), float(random() % 1080)};
            // The phase is drawn without regard to what the finger did before, so it may end
            // without being down or begin twice. The cast relies on the phases being numbered from
            // 0 to 4. Braces evaluate their parts from left to right, which keeps the order of the
            // random calls fixed.
            const gf::Touch t{int(random() % 400), TouchPhase(random() % 5), at};
            // Kept in the order the lines are written, because the reference depends on it just as
            // the script does.
            scripted[f].push_back(t);
            text += InputScript::Line({.frame = f, .kind = InputScript::Kind::Touch, .touch = t}) + "\n";
        }
    InputScript::Error error;
    auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script.has_value()) << error.message;
    HeldFingersReference reference;
    for (uint64_t f = 0; f < kFrames; ++f) {
        gf::InputFrame frame;
        script->Apply(f, frame);
        const std::vector<gf::Touch> want = reference.Frame(scripted[f]);
        // Stops the test on a different length, since the loop below indexes both lists by the
        // reference's size.
        ASSERT_EQ(frame.touches.size(), want.size()) << "frame " << f;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(frame.touches[i].fingerId, want[i].fingerId) << "frame " << f << ", touch " << i;
            EXPECT_EQ(frame.touches[i].phase, want[i].phase) << "frame " << f << ", touch " << i;
            EXPECT_EQ(frame.touches[i].position, want[i].position) << "frame " << f << ", touch " << i;
        }
    }
}

// A replay reads the day the recorded game read, from the frame it was given on.
TEST(InputScript, ADateIsTodayFromItsFrameOnAndReadsBackTheSame) {
    InputScript::Error error;
    auto script = InputScript::Parse("3 date 2025-03-14\n5 date 2024-02-29\n", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    std::vector<gf::Date> days;
    for (uint64_t f = 0; f <= 6; ++f) {
        gf::InputFrame frame;
        // Set anew for each frame, so a later date can come only from the script.
        frame.date = gf::Calendar::kHeadlessDay;  // the backend's own day
        script->Apply(f, frame);
        days.push_back(frame.date);
    }
    const gf::Date none = gf::Calendar::kHeadlessDay, pi{2025, 3, 14}, leap{2024, 2, 29};
    // Before frame 3 the script leaves the given day alone. From then on its own day replaces it
    // on frames without a line too: 2025-03-14 for 3 and 4, then 2024-02-29, a real leap day, for
    // 5 and 6.
    EXPECT_EQ(days, (std::vector<gf::Date>{none, none, none, pi, pi, leap, leap}));
    EXPECT_EQ(InputScript::Line(script->Events()[0]), "3 date 2025-03-14");
}

TEST(InputScript, ADateMustBeADayThatExists) {
    // A day February never has, the wrong layout, no day at all and an extra word. None ends in a
    // newline, so the last line of a script must be read without one.
    for (const char* line : {"0 date 2025-02-30", "0 date 14.03.2025", "0 date", "0 date 2025-03-14 noon"}) {
        InputScript::Error error;
        EXPECT_FALSE(InputScript::Parse(line, error).has_value()) << line;
        EXPECT_EQ(error.line, 1) << line;
        EXPECT_NE(error.message.find("usage: F date YYYY-MM-DD"), std::string::npos) << error.message;
    }
}

}  // namespace
