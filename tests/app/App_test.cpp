/*
 * Runs the built program as a process of its own and judges it from outside, by its exit code, its
 * output streams and the files it leaves. A test writes an input script and passes its path with
 * the flags to Run, which returns the code and both streams; a shell prefix or suffix sets up the
 * environment, a limit or a redirection. Code 2 stands for arguments or scripts the program
 * refuses, 1 for a file, device or directory it could not use. The tests that need a live process
 * to signal or compete with fork it themselves.
 */
#include "app/App.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/InputScript.h"
#include "game/ProfileStream.h"
#include "support/FileText.h"
#include "support/PngSize.h"
#include "support/ProgramForNobody.h"
#include "support/ShellWords.h"
#include "support/TempDir.h"

namespace {

TEST_F(AppTest, ABadFlagExitsTwoWithTheReason) {
    const Result r = Run("--headless --frames 5 --bogus");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--bogus"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}

// A message that quotes what came from outside (a flag, a value, the environment) shows a
// terminal's escape as text, whichever part of the program wrote it.
struct EscapedQuote {
    const char* name;
    std::string args;
    std::string before;  // shell words before the program
    int code;
    const char* says;  // the escaped quote in the message
};

// GoogleTest finds this overload by argument type and prints the case's name, so the raw escape
// bytes in the arguments do not reach the terminal of whoever runs the tests.
void PrintTo(const EscapedQuote& c, std::ostream* os) { *os << c.name; }

class AppEscapedQuoteTest : public AppTest, public testing::WithParamInterface<EscapedQuote> {};

// Two checks are needed: the quote must appear in its escaped spelling, and no raw escape byte may
// appear elsewhere in the message. The second alone would pass if the message dropped the quote
// altogether.
TEST_P(AppEscapedQuoteTest, HoldsNoControlCharacter) {
    const EscapedQuote& c = GetParam();
    const Result r = Run(c.args, {.before = c.before});
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
}

// A hex escape in a C++ literal takes as many hex digits as follow it, so each one here is
// followed by a character that is not one, such as the bracket in "\x1B[2J". The last case leaves
// out --headless, so that SDL is asked for a video driver that does not exist and quotes its name
// from the environment.
INSTANTIATE_TEST_SUITE_P(
    Messages, AppEscapedQuoteTest,
    testing::Values(
        EscapedQuote{"AnUnknownFlag", "--headless --frames 5 '--bo\x1B[2Jgus'", "", 2, "--bo\\x1B[2Jgus"},
        EscapedQuote{"AStrayWord", "--headless --frames 5 'extra\x1B]0;title\x07'", "", 2, "extra\\x1B]0;title\\x07"},
        EscapedQuote{"AnUnknownChoice", "--headless --frames 5 --ads 're\x1B[31mward'", "", 2, "re\\x1B[31mward"},
        EscapedQuote{"AWindowThatCannotOpen", "--frames 5", "SDL_VIDEODRIVER='x\x1B[2J'", 1, "x\\x1B[2J"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, ABadValueExitsTwo) {
    const Result r = Run("--headless --frames lots");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--frames"), std::string::npos) << r.err;
}

TEST_F(AppTest, AMissingInputFileCannotBeReadSoExitsOneNamingIt) {
    const Result r = Run("--headless --frames 5 --input " + Quoted((dir / "nowhere.txt").string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("nowhere.txt"), std::string::npos) << r.err;
}

TEST_F(AppTest, ABadInputLineExitsTwoWithItsFileAndLineBeforeTheFirstFrame) {
    const std::string input = Script("# warm-up\n10 click GameManager.startGame\n20 touch 0 flying 100 200\n");
    const std::string dump = (dir / "dump.json").string();
    const Result r = Run("--headless --frames 60 --input " + Quoted(input) + " --dump-state " + Quoted(dump));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("input.txt:3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("flying"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dump)) << "no frame ran, so nothing was dumped";
}

TEST_F(AppTest, AnInputLineNamingAnUnknownControlExitsTwoWithItsLine) {
    // The control's name is misspelt on purpose. The first line is valid, which shows that the
    // number in the message belongs to the offending line and not to the start of the file.
    const std::string input = Script("5 key back\n10 click GameManager.startGmae\n");
    const Result r = Run("--headless --frames 60 --input " + Quoted(input));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("input.txt:2:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("GameManager.startGmae"), std::string::npos) << r.err;
}

TEST_F(AppTest, TheSameSeedAndInputGiveByteIdenticalDumps) {
    const std::string input = Script(
        "10 click GameManager.startGame\n"
        "60 touch 0 began 900 500\n"
        "70 touch 0 moved 1100 700\n"
        "100 touch 0 ended 1100 700\n"
        "130 click Controls.openFireBtn\n"
        "400 key back\n");
    // A dump to "-" goes to standard output, so the whole of r.out is the JSON text and two runs
    // can be compared byte by byte, without a parser that would hide differences in order or
    // number format.
    const std::string args = "--headless --frames 600 --seed 7 --input " + Quoted(input) + " --dump-state -";
    const Result first = Run(args);
    const Result second = Run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.out, second.out);

    const nlohmann::json dump = nlohmann::json::parse(first.out);
    EXPECT_EQ(dump.at("frame"), 600);
    EXPECT_TRUE(dump.at("timeScale").is_number());
    EXPECT_TRUE(dump.at("counts").at("tags").is_object());
    EXPECT_TRUE(dump.at("counts").at("components").is_object());
    EXPECT_TRUE(dump.at("log").is_array());
}

TEST_F(AppTest, AScriptReachesTheShopAndThePauseView) {
    // The clicks keep the order a player would need: the shop is opened, used and left before the
    // game starts, and the pause view is opened before its toggles and slider are touched. Index 3
    // in the script is what selectedUpgrade and the log line "3" must show afterwards.
    const std::string input = Script(
        "3 click GameManager.upgradesButton\n"
        "4 click UpgradesView.upgradesButtons[3]\n"
        "5 click UpgradesView.buyBtn\n"
        "6 click UpgradesView.backBtn\n"
        "8 click GameManager.startGame\n"
        "20 click GameManager.pauseBtn\n"
        "21 toggle PauseView.immortalTestTog on\n"
        "22 slider PauseView.movementSlider 3.5\n"
        "23 toggle PauseView.pullToggle off\n"
        "24 click PauseView.resumeBtn\n");
    const Result r = Run("--headless --frames 30 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("UpgradesView").at("selectedUpgrade"), 3);
    EXPECT_EQ(dump.at("UpgradesView").at("active"), false);
    EXPECT_EQ(dump.at("PauseView").at("active"), false);
    EXPECT_EQ(dump.at("PauseView").at("immortalTestTog"), true);
    EXPECT_EQ(dump.at("Controls").at("movementSpeed"), 3.5);
    EXPECT_EQ(dump.at("Controls").at("pullMovement"), false);
    EXPECT_EQ(dump.at("GameManager").at("pullToggle"), false);
    EXPECT_EQ(dump.at("GameManager").at("inPause"), false);
    EXPECT_EQ(dump.at("timeScale"), 1.0);
    // The selection's log line, and no event ignored on the way.
    const nlohmann::json& log = dump.at("log");
    EXPECT_NE(std::find(log.begin(), log.end(), "3"), log.end());
    // Events that could not be applied are logged with the prefix INPUT:, and the exit code stays
    // 0, so a click that missed would show here first.
    for (const auto& line : log) EXPECT_EQ(line.get<std::string>().find("INPUT:"), std::string::npos) << line;
}

// A player called away mid-run comes back to the paused run, its clock stopped meanwhile.
TEST_F(AppTest, AScriptedLeaveMidRunPausesItAndHoldsTheSound) {
    const std::string input = Script(
        "5 click GameManager.startGame\n"
        "40 app leave\n");
    const Result r = Run("--headless --frames 300 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("GameManager").at("inPause"), true);
    EXPECT_EQ(dump.at("PauseView").at("active"), true);
    EXPECT_EQ(dump.at("timeScale"), 0.0);
    EXPECT_EQ(dump.at("GameManager").at("timeOfGame"), 0.0) << "left before the run's first second";
    EXPECT_EQ(dump.at("soundPaused"), true);

    // The same start and leave, now with a return at frame 100 and ten more frames to the end of
    // the run. The sound must come back by itself, while the game stays paused until somebody
    // resumes it.
    const std::string back = Script(
        "5 click GameManager.startGame\n"
        "40 app leave\n"
        "100 app return\n");
    const nlohmann::json after = nlohmann::json::parse(Run("--headless --frames 110 --input " + Quoted(back) + " --dump-state -").out);
    EXPECT_EQ(after.at("GameManager").at("inPause"), true) << "the pause view waits for the player";
    EXPECT_EQ(after.at("soundPaused"), false);
}

TEST_F(AppTest, TheScreenFlagSetsTheHeadlessScreenshotsSize) {
    const std::string shot = (dir / "wide.png").string();
    const Result r = Run("--headless --frames 3 --screen 2400x1080 --screenshot " + Quoted(shot));
    ASSERT_EQ(r.code, 0) << r.err;
    const PngSize png = ReadPngSize(shot);
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, 2400u);
    EXPECT_EQ(png.height, 1080u);
}

TEST_F(AppTest, ABadScreenSizeExitsTwoSayingWhatItNeeds) {
    // The separator is wrong but both numbers are good, so the message has to explain the form of
    // the value.
    const Result r = Run("--headless --frames 3 --screen 2400by1080");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("WIDTHxHEIGHT"), std::string::npos) << r.err;
}

// Scripts that once crashed the program, hung it or overflowed a cast; each is played with a
// screenshot, so the frame is drawn too.
struct EdgeScript {
    const char* name;
    const char* text;
    int code;
    const char* says;  // on standard error; empty: nothing in particular
};

void PrintTo(const EdgeScript& c, std::ostream* os) { *os << c.name; }

class AppEdgeScriptTest : public AppTest, public testing::WithParamInterface<EdgeScript> {};

// Searching for an empty string succeeds at position 0, so a case with an empty says puts no
// demand on standard error. A screenshot must exist exactly when the exit code is 0, which shows
// that a refused script left no picture.
TEST_P(AppEdgeScriptTest, EndsWithItsExitCode) {
    const EdgeScript& c = GetParam();
    const std::string shot = (dir / "shot.png").string();
    const Result r = Run("--headless --frames 120 --input " + Quoted(Script(c.text)) + " --screenshot " + Quoted(shot));
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::filesystem::exists(shot), c.code == 0);
}

// The sizes sit on both sides of the limit: 16384 is accepted and drawn, 16385 is refused. The
// refused scripts also check the line number, 1 for an event on the first line and 2 for one
// behind a valid click.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AppEdgeScriptTest,
    testing::Values(
        // A tap within one frame, the frame that first shows the target indicator.
        EdgeScript{"ATapInOneFrame",
                   "1 click GameManager.startGame\n10 touch 0 began 500 500\n10 touch 0 ended 600 600\n", 0, ""},
        EdgeScript{"ALiftBeforeAnyFingerWentDown", "0 click GameManager.startGame\n0 touch 0 ended 600 600\n", 0, ""},
        EdgeScript{"AScreenWiderThanTheLargest", "0 screen 16385 1\n", 2, "input.txt:1: usage: F screen"},
        EdgeScript{"AScreenThinnerThanAPixel", "1 click GameManager.startGame\n108 screen 10 1e-30\n", 2,
                   "input.txt:2: usage: F screen"},
        EdgeScript{"TheTallestScreen", "1 click GameManager.startGame\n100 screen 1 16384\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What a session has recorded so far: the recording takes its file's place only when the session
// ends, and is written meanwhile into a temporary file of its own beside it.
std::string RecordedSoFar(const std::filesystem::path& record) {
    // With an error code the iterator does not throw when the directory cannot be opened; it is
    // then at its end at once, and the function falls through to the finished recording. The same
    // happens after the session has ended, when there is no temporary file left to match.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(record.parent_path(), ec))
        if (entry.path().filename().string().starts_with(record.filename().string() + ".tmp."))
            return ReadFile(entry.path());
    return ReadFile(record);
}

// A window session (SDL's dummy drivers) with `args` and a recording in `record`, sent `signal` once
// the recording has reached `frame`. The exit code, or -1 when it did not exit by itself.
int SignalledWindowSession(const std::vector<std::string>& args, const std::filesystem::path& record,
                           uint64_t frame, int signal, const std::filesystem::path& err) {
    // The program's path comes first because these words become the child's argument list, where
    // entry 0 is the program itself.
    std::vector<std::string> words = {GLIDEFIRE_EXE, "--record", record.string()};
    words.insert(words.end(), args.begin(), args.end());
    // The session is forked here instead of going through Run because the caller needs its process
    // id, to send it a signal while it plays. The environment is changed in the child, so the test
    // process keeps its own drivers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(errFd, 2);
        // The pointers refer into the strings of words, which must therefore stay alive and
        // unchanged until execv has taken over. execv finds the end of the list by the null
        // pointer pushed last.
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The newline before and the space after pin the whole number: for frame 20 the text is a line
    // starting with "20 elapsed ", which a line for frame 120 or 200 does not contain.
    const std::string reached = "\n" + std::to_string(frame) + " elapsed ";
    int status = 0;
    // Polls at 10 ms steps, 6000 times at most, so a session that hangs holds the test up for
    // about a minute and is then signalled anyway.
    for (int i = 0; i < 6000 && RecordedSoFar(record).find(reached) == std::string::npos; ++i) {
        // WNOHANG returns at once with 0 while the child still runs. Once it returns the child's
        // id the child has been reaped and its id may be given to another process, so the function
        // must leave before the kill below.
        if (::waitpid(child, &status, WNOHANG) == child) return -1;  // it ended before the signal
        ::usleep(10000);
    }
    ::kill(child, signal);
    ::waitpid(child, &status, 0);
    // A session killed by the signal itself has no exit code, and gives -1. Code 0 therefore
    // proves that the program caught the signal and ended in its own time.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct EndingSignal {
    const char* name;
    int signal;
};

void PrintTo(const EndingSignal& s, std::ostream* os) { *os << s.name; }

class AppEndingSignalTest : public AppTest, public testing::WithParamInterface<EndingSignal> {};

// A closed terminal, a logout, Ctrl-C, Ctrl-\ or a kill in the middle of a drag of the music
// volume, whose value is saved only once the slider has rested: the game closes as its window
// does, the last value dragged to is saved, and the exit code is 0.
TEST_P(AppEndingSignalTest, EndsAWindowSessionAsClosingItDoesSavingWhatWasPending) {
    std::string text;
    // One slider event per frame keeps the value moving, so it has not rested when the signal
    // comes. The values climb in steps of 0.005 and start over every hundred frames: frame 20
    // gives 0.3, frame 99 gives 0.695 and frame 100 goes back to 0.2.
    for (int f = 5; f < 3000; ++f) text += std::to_string(f) + " slider PlayerSettings.musicSlider " + std::to_string(0.2 + (f % 100) * 0.005) + "\n";
    const std::filesystem::path data = dir / "data", record = dir / "session.txt", err = dir / "err";
    std::filesystem::create_directory(data);
    // The script lasts almost as long as the 3000 frames, and the signal goes out once frame 20 is
    // in the recording, so the session is cut off in the middle of the drag.
    const int code = SignalledWindowSession({"--frames", "3000", "--data-dir", data.string(), "--input", Script(text)},
                                            record, 20, GetParam().signal, err);
    EXPECT_EQ(code, 0) << ReadFile(err);
    const std::string session = ReadFile(record);
    // How many frames pass between the poll and the signal's arrival differs from run to run, so
    // the expected volume cannot be fixed beforehand. It is taken from the last slider line in the
    // finished recording.
    const size_t last = session.rfind("slider PlayerSettings.musicSlider ");
    ASSERT_NE(last, std::string::npos);
    // stof stops at the first character that is not part of the number, here the end of the line,
    // so the rest of the recording after it does no harm.
    const float dragged = std::stof(session.substr(last + std::string("slider PlayerSettings.musicSlider ").size()));
    const nlohmann::json settings = nlohmann::json::parse(ReadFile(data / "settings.json"));
    EXPECT_FLOAT_EQ(settings.at("musicVolume").get<float>(), dragged);
    EXPECT_NE(session.find("app leave"), std::string::npos) << "the last frame is one the player leaves in";
    EXPECT_NE(session.find("# frames"), std::string::npos) << "the recording was finished";
    EXPECT_NE(ReadFile(err).find(std::string("INPUT: ") + GetParam().name), std::string::npos) << ReadFile(err);
}

// The name of each case is more than a label: the test looks for it after "INPUT: " on standard
// error, so it must be the signal's own name as the program writes it.
INSTANTIATE_TEST_SUITE_P(Signals, AppEndingSignalTest,
                         testing::Values(EndingSignal{"SIGHUP", SIGHUP}, EndingSignal{"SIGINT", SIGINT},
                                         EndingSignal{"SIGQUIT", SIGQUIT}, EndingSignal{"SIGTERM", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, AnEndingSignalMidRunLeavesTheRunPausedAsLeavingTheAppDoes) {
    const std::filesystem::path data = dir / "data", record = dir / "session.txt", dump = dir / "dump.json";
    std::filesystem::create_directory(data);
    // The frame limit is far beyond what the session reaches, so that the signal ends it. Waiting
    // for frame 30 puts the signal well after the click at frame 5, with the game under way.
    const int code = SignalledWindowSession({"--frames", "100000", "--data-dir", data.string(), "--dump-state",
                                             dump.string(), "--input", Script("5 click GameManager.startGame\n")},
                                            record, 30, SIGHUP, dir / "err");
    EXPECT_EQ(code, 0) << ReadFile(dir / "err");
    const nlohmann::json state = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(state.at("GameManager").at("inGame"), true);
    EXPECT_EQ(state.at("GameManager").at("inPause"), true);
    EXPECT_EQ(state.at("timeScale"), 0);
}

TEST_F(AppTest, ADumpCanGoToAFile) {
    const std::string dump = (dir / "state.json").string();
    const Result r = Run("--headless --frames 3 --dump-state " + Quoted(dump));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dump)).at("frame"), 3);
}

// Failures do not look like success.

TEST_F(AppTest, ASaveThatFailsInAHeadlessRunSaysSoAndExitsOne) {
    // A data directory the program may read but not write, as on a read-only storage. Root may
    // write anywhere, so as root the program runs as "nobody".
    const std::string data = (dir / "data").string();
    std::filesystem::create_directory(data);
    // Others may read and enter the directory but not write, which is what "nobody" meets when the
    // tests run as root. Removing the owner's write bit afterwards does the same for an ordinary
    // user, who runs the program as the directory's owner.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
    std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const Result r = Run("--headless --frames 3 --dump-state -", {.dataDir = data, .asNobody = true});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Could not save " + data + "/player.dat"), std::string::npos) << r.err;
    // The failed save changes the exit code but does not cost the caller the dump, which still
    // arrives whole on standard output.
    EXPECT_EQ(nlohmann::json::parse(r.out).at("frame"), 3);
}

TEST_F(AppTest, ADumpToAClosedStandardOutputExitsOne) {
    // The shell closes descriptor 1 before it starts the program, so the write of the dump has
    // nowhere to go and has to be noticed.
    const Result r = Run("--headless --frames 3 --dump-state -", {.after = "1>&-"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("state dump"), std::string::npos) << r.err;
}

TEST_F(AppTest, AScreenshotThatCannotBeWrittenExitsOne) {
    // As on a full storage: every file the program writes stops short, its own messages too.
    const std::string shot = (dir / "shot.png").string();
    // With a file size limit of 0, a write to a file raises SIGXFSZ, which would kill the program.
    // The trap ignores that signal, and an ignored signal stays ignored across exec, so the
    // program sees a failed write instead. Standard error may be cut by the same limit, so the
    // message is not checked.
    const Result r =
        Run("--headless --frames 2 --screenshot " + Quoted(shot), {.before = "trap '' XFSZ; ulimit -f 0;"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(std::filesystem::exists(shot)) << "no cut picture left behind";
}

TEST_F(AppTest, AnEmptyDataDirIsABadValueNotThePlayersOwnProfile) {
    // The quotes make the shell pass an argument that is present but empty, which is not the same
    // as leaving the value out.
    const Result r = Run("--headless --frames 2 --data-dir ''", {.noDataDir = true});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--data-dir"), std::string::npos) << r.err;
}

TEST_F(AppTest, AnInputEventPastTheLastFrameExitsTwoWithItsLine) {
    const std::string input = Script("5 key back\n9 key back\n10 key back\n");
    const Result r = Run("--headless --frames 10 --input " + Quoted(input));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("input.txt:3:"), std::string::npos) << r.err;
}

TEST_F(AppTest, AnInputScriptMayStartWithAByteOrderMark) {
    // The three bytes are the UTF-8 byte order mark. The comment sign follows them directly, so a
    // reader that did not skip the mark would take the first line for a broken event.
    const std::string input = Script("\xEF\xBB\xBF# saved by an editor\n5 click GameManager.startGame\n");
    const Result r = Run("--headless --frames 10 --dump-state - --input " + Quoted(input));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out).at("GameManager").at("inGame"), true);
}

// A pipe opened for reading waits for a writer for ever; /dev/zero never ends.
TEST_F(AppTest, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& input : {fifo, std::string("/dev/zero")}) {
        // If the program did wait or read on, timeout would end it after 60 seconds and exit with
        // its own code 124, so a hang shows up as a wrong code and does not block the tests.
        const Result r = Run("--headless --frames 5 --input " + Quoted(input), {.before = "timeout 60"});
        EXPECT_EQ(r.code, 2) << input;
        EXPECT_NE(r.err.find(input), std::string::npos) << r.err;
    }
}

TEST_F(AppTest, AnInputScriptPastTheSizeCapIsRefused) {
    const std::string input = (dir / "huge.txt").string();
    std::ofstream(input) << "0 key back\n";
    // One byte more than the cap, the smallest size that must be refused. The first line is a
    // valid event, so the size is the sole reason left to turn the file down.
    std::filesystem::resize_file(input, InputScript::MaxFileBytes + 1);  // sparse: no time spent writing it
    const Result r = Run("--headless --frames 5 --input " + Quoted(input));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("huge.txt is larger than " + std::to_string(InputScript::MaxFileBytes)), std::string::npos)
        << r.err << "refused by its size, before a byte of it is read";
}

TEST_F(AppTest, PrintProfileRefusesAPipe) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Reading a profile to print it is a separate way into the program from a run with --input, so
    // it needs its own check against waiting on a pipe. It ends with 1 here, where a pipe given as
    // a script ends with 2.
    const Result r = Run("--print-profile " + Quoted(fifo), {.before = "timeout 60"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(fifo), std::string::npos) << r.err;
}

TEST_F(AppTest, APipeInTheProfilesPlaceIsSetAsideNotWaitedOn) {
    const std::string data = (dir / "data").string();
    std::filesystem::create_directory(data);
    ASSERT_EQ(::mkfifo((data + "/player.dat").c_str(), 0600), 0);
    const Result r = Run("--headless --frames 3 --input " + Quoted(Script("1 click GameManager.startGame\n")),
                         {.dataDir = data, .before = "timeout 60"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The pipe itself is moved to the new name, still a pipe, which frees player.dat for a regular
    // file written by the same run.
    EXPECT_TRUE(std::filesystem::is_fifo(data + "/player.dat.unreadable"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/player.dat"));
}

// Bytes from outside (a broken file's, a directory's name) reach the dump's log.
TEST_F(AppTest, TheDumpTakesLogLinesThatAreNotUtf8) {
    // The byte E9 on its own is not valid UTF-8, and a JSON library such as nlohmann's throws when
    // asked to write a string like that. The log lines must therefore be escaped before they reach
    // the dump.
    const std::string data = (dir / "jos\xE9").string();
    std::filesystem::create_directory(data);
    profile_stream::Stream foreign;
    foreign.className = "\xFF\xFE\n\x1B";  // the reader quotes it in its reason
    const profile_stream::Bytes bytes = foreign.Build();
    std::ofstream(data + "/player.dat", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                std::streamsize(bytes.size()));
    const Result r = Run("--headless --frames 2 --dump-state -", {.dataDir = data});
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    // Writing the log out as JSON again doubles its backslashes, and the C++ literal doubles them
    // once more. The log's text jos\xE9 is jos\\xE9 in JSON and needs four backslashes in the
    // source below.
    const std::string log = dump.at("log").dump();
    EXPECT_NE(log.find("jos\\\\xE9"), std::string::npos) << log;
    EXPECT_NE(log.find("\\\\xFF\\\\xFE\\\\n\\\\x1B"), std::string::npos) << log;
}

// No permission, an I/O error, a link into a storage that is not there now.
TEST_F(AppTest, AProfileThatCannotBeReadIsLeftAloneTheRunSaysSoAndExitsOne) {
    const std::string data = (dir / "data").string();
    std::filesystem::create_directory(data);
    const std::filesystem::path profile = data + "/player.dat";
    // A link whose target is missing cannot be opened, yet the player's data may be at the other
    // end. Setting it aside or writing a new file over it would break the connection, so the link
    // and its target are compared after the run.
    std::filesystem::create_symlink("/media/card/player.dat", profile);
    const std::string input = Script("5 click GameManager.startGame\n");
    const Result r = Run("--headless --frames 30 --input " + Quoted(input), {.dataDir = data});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Cannot read save file " + profile.string()), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_symlink(profile));
    EXPECT_EQ(std::filesystem::read_symlink(profile), "/media/card/player.dat");
}

// A player who starts the game twice: the second copy plays without saving, and says so.
TEST_F(AppTest, ASecondCopyOnTheSameDataDirectoryRunsWithoutSaving) {
    const std::string data = (dir / "data").string();
    std::filesystem::create_directory(data);
    // The first copy gets a frame count it will not finish during the test and runs until it is
    // killed below, so it competes with the second for the whole of that run.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::execl(GLIDEFIRE_EXE, GLIDEFIRE_EXE, "--headless", "--frames", "100000000", "--data-dir", data.c_str(),
                nullptr);
        ::_exit(127);
    }
    // The first copy holds the directory once it has written its first profile.
    for (int i = 0; i < 600 && !std::filesystem::exists(data + "/player.dat"); ++i) ::usleep(50000);
    // Read after the first copy has written its profile and before the second starts. Equal bytes
    // afterwards show that the second copy's clicks changed nothing on disk.
    const std::string before = ReadFile(data + "/player.dat");
    const std::string input = Script("5 click GameManager.changeMusic\n10 click GameManager.startGame\n");
    const Result r = Run("--headless --frames 20 --input " + Quoted(input), {.dataDir = data});
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);

    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("another copy of the game"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(data + "/player.dat"), before);
}

// A session in a window (SDL's dummy driver: a real window with no display, driven here by a
// script in window pixels, real frame times) replays headless into the same run. The sound
// device's, the rumble motor's and the renderer's reports on themselves are all that may differ.
TEST_F(AppTest, ARecordedWindowSessionReplaysHeadlessToTheSameState) {
    const std::string input = Script(
        "5 click GameManager.startGame\n"
        "20 touch 0 began 600 300\n"
        "30 touch 0 moved 700 400\n"
        "45 touch 0 ended 700 400\n"
        "50 click Controls.openFireBtn\n"
        "60 touch 1 began 300 500\n"
        "90 touch 1 ended 300 500\n"
        "100 key back\n");
    const std::string record = (dir / "session.txt").string();
    const std::string windowDump = (dir / "window.json").string(), replayDump = (dir / "replay.json").string();
    // These are environment settings for the one command they stand before, so the replay further
    // down runs without them.
    const Shell dummy{.before = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"};
    // A wide phone's shape: its margins move the anchored controls and the steering's pull-ins.
    const Result window = Run("--frames 120 --seed 9 --screen 2400x1080 --input " + Quoted(input) + " --record " +
                                  Quoted(record) + " --dump-state " + Quoted(windowDump),
                              dummy);
    ASSERT_EQ(window.code, 0) << window.err;
    const std::string shot = (dir / "replay.png").string();
    // No --screen is given here: the size must come from the recording, which starts with a screen
    // event at frame 0. The seed and the frame count are not taken from it and have to be
    // repeated.
    const Result replay = Run("--headless --frames 120 --seed 9 --input " + Quoted(record) + " --dump-state " +
                              Quoted(replayDump) + " --screenshot " + Quoted(shot));
    ASSERT_EQ(replay.code, 0) << replay.err;

    // Loads a dump and strips what two equal runs may report differently, so that the rest can be
    // compared as a whole. The log goes entirely, because it holds the devices' own messages.
    const auto state = [](const std::string& path) {
        nlohmann::json dump = nlohmann::json::parse(ReadFile(path));
        dump.erase("log");
        dump.erase("vibrations");  // what the headless stand-in for the rumble motor counted
        // Whether a source still sounds is the device's report, not the game's state.
        std::function<void(nlohmann::json&)> forget = [&](nlohmann::json& j) {
            if (j.is_object()) {
                j.erase("playing");
                j.erase("playCount");
            }
            if (j.is_structured())
                for (auto& child : j) forget(child);
        };
        forget(dump);
        return dump;
    };
    const nlohmann::json recorded = state(windowDump), replayed = state(replayDump);
    EXPECT_EQ(recorded, replayed) << nlohmann::json::diff(recorded, replayed).dump(1);
    EXPECT_EQ(recorded.at("GameManager").at("inGame"), true);
    EXPECT_NE(ReadFile(record).find("0 screen 2400 1080"), std::string::npos) << "the window's own size";
    const PngSize png = ReadPngSize(shot);
    EXPECT_EQ(png.width, 2400u) << "the replay shows what the window showed";
    EXPECT_EQ(png.height, 1080u);
}

// A path the file system refuses is a data directory that cannot be used: exit 1 with the
// system's reason, never an abort, and nothing made anywhere.
struct UnusableDataDir {
    const char* name;
    std::function<std::string(const TempDir& dir)> make;  ///< gives the --data-dir
    const char* reason;
    bool asNobody = false;
    friend void PrintTo(const UnusableDataDir& c, std::ostream* os) { *os << c.name; }
};

class AppUnusableDataDirTest : public AppTest, public testing::WithParamInterface<UnusableDataDir> {};

// Calls make first, since it builds the obstacle in the scratch directory and returns the path to
// pass. The reason is searched for apart from the common words before it, so both parts of the
// message are held.
TEST_P(AppUnusableDataDirTest, ExitsOneWithTheReason) {
    const std::string data = GetParam().make(dir);
    const Result r = Run("--headless --frames 2 --dump-state -", {.dataDir = data, .asNobody = GetParam().asNobody});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("as the data directory: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << "no frame ran";
    std::error_code ec;  // so the directory can be cleared
    // One case alone makes "locked"; for the others the call fails on a missing path, and the
    // error code keeps that from throwing.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AppUnusableDataDirTest,
    testing::Values(
        UnusableDataDir{"LoopOfLinks",
                        [](const TempDir& dir) {
                            // The link points to its own name, so resolving anything below it
                            // never arrives and the system gives up with its error for too many
                            // links.
                            std::filesystem::create_symlink("loop", dir / "loop");
                            return (dir / "loop" / "data").string();
                        },
                        "Too many levels of symbolic links"},
        UnusableDataDir{"AFile",
                        [](const TempDir& dir) {
                            // Here the path exists and is itself the file, and the expected reason
                            // starts in lower case. In the next case the path lies below the file
                            // and the system's own wording, with a capital, is expected. The
                            // search is case-sensitive, so the two are not interchangeable.
                            WriteFile(dir / "plain", "x");
                            return (dir / "plain").string();
                        },
                        "not a directory"},
        UnusableDataDir{"BelowAFile",
                        [](const TempDir& dir) {
                            WriteFile(dir / "plain", "x");
                            return (dir / "plain" / "data").string();
                        },
                        "Not a directory"},
        UnusableDataDir{"ANameOf5000Bytes", [](const TempDir& dir) { return (dir / std::string(5000, 'a')).string(); },
                        "File name too long"},
        UnusableDataDir{"APathOf6KB",
                        [](const TempDir& dir) {
                            std::filesystem::path p = dir.Path();
                            // Each name has 100 bytes, which a file system accepts, but sixty of
                            // them with their separators come to 6060 bytes, past Linux's limit of
                            // 4096 for a path. The case before it breaks the limit for a single
                            // name instead.
                            for (int i = 0; i < 60; ++i) p /= std::string(100, 'b');
                            return p.string();
                        },
                        "File name too long"},
        UnusableDataDir{"BelowADirectoryThatCannotBeSearched",
                        [](const TempDir& dir) {
                            std::filesystem::create_directories(dir / "locked" / "inner");
                            // The inner directory has to be made first, as nothing can be created
                            // below once the permissions are gone. Root would pass regardless of
                            // them, hence the run as "nobody".
                            std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
                            return (dir / "locked" / "inner" / "data").string();
                        },
                        "Permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

// An output never replaces what is not a regular file, and a write that fails says why.
struct OutputCase {
    const char* name;
    std::function<std::string(const TempDir& dir)> make;  ///< gives the --dump-state
    int code;
    const char* reason;  ///< in the error line when the code is 1
    std::function<void(const TempDir& dir)> check;
    Shell shell{};
    bool rootOnly = false;  ///< makes a device node, which only root may
    friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
};

class AppOutputTest : public AppTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(AppOutputTest, LeavesWhatIsNotARegularFileAndExitsAsTheWriteWent) {
    if (GetParam().rootOnly && ::geteuid() != 0) GTEST_SKIP() << "only root may make a device node";
    const std::string out = GetParam().make(dir);
    // The parameter is constant and shared, so the prefix is added to a copy. The leading space
    // keeps timeout apart from whatever the case already put there.
    Shell shell = GetParam().shell;
    shell.before += " timeout 60";  // a pipe without a reader must not be waited on
    const Result r = Run("--headless --frames 2 --dump-state " + Quoted(out), shell);
    EXPECT_EQ(r.code, GetParam().code) << r.err;
    if (GetParam().code == 1) {
        EXPECT_NE(r.err.find(std::string("state dump: ") + GetParam().reason), std::string::npos) << r.err;
    }
    GetParam().check(dir);
}

// Builds the check for the link cases: the link must still be a link and still hold the same
// target text. The names are captured by value because the returned function runs long after this
// call. ASSERT_TRUE returns from the lambda when it fails, so read_symlink is not tried on
// something else.
std::function<void(const TempDir&)> LinksTo(std::string name, std::string to) {
    return [name, to](const TempDir& dir) {
        ASSERT_TRUE(std::filesystem::is_symlink(dir / name)) << name;
        EXPECT_EQ(std::filesystem::read_symlink(dir / name), to);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, AppOutputTest,
    testing::Values(
        OutputCase{"FullDeviceNode",
                   [](const TempDir& dir) {
                       const std::string node = (dir / "full").string();
                       // Device 1, 7 on Linux is the one behind /dev/full, where every write fails
                       // for lack of space. A node in the scratch directory can be lost without
                       // harm if the program replaces it, unlike the real one.
                       EXPECT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
                       return node;
                   },
                   1, "cannot write", [](const TempDir& dir) {
                       EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(dir / "full")));
                   },
                   {}, true},
        OutputCase{"LinkToTheFullDevice",
                   [](const TempDir& dir) {
                       std::filesystem::create_symlink("/dev/full", dir / "link");
                       return (dir / "link").string();
                   },
                   1, "cannot write", LinksTo("link", "/dev/full")},
        OutputCase{"LinkToTheNullDevice",
                   [](const TempDir& dir) {
                       std::filesystem::create_symlink("/dev/null", dir / "link");
                       return (dir / "link").string();
                   },
                   0, "", LinksTo("link", "/dev/null")},
        OutputCase{"StandardOutputOnTheFullDevice", [](const TempDir&) { return std::string("-"); }, 1,
                   "cannot write standard output: No space left on device", [](const TempDir&) {},
                   {.after = "1>/dev/full"}},
        OutputCase{"PipeWithoutAReader",
                   [](const TempDir& dir) {
                       // Opening a pipe for writing normally blocks until someone reads from it.
                       // The expected result is an error and an untouched pipe, well inside the 60
                       // seconds.
                       EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
                       return (dir / "fifo").string();
                   },
                   1, "cannot write", [](const TempDir& dir) { EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo")); }},
        OutputCase{"LinkToAFile",
                   [](const TempDir& dir) {
                       // The link is followed, not replaced: the new dump must stand in real.json
                       // in place of "old", while the link keeps its name and target. A write that
                       // swapped the link for a file would pass a check of the contents through
                       // the link alone.
                       WriteFile(dir / "real.json", "old");
                       std::filesystem::create_symlink("real.json", dir / "link");
                       return (dir / "link").string();
                   },
                   0, "",
                   [](const TempDir& dir) {
                       LinksTo("link", "real.json")(dir);
                       EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "real.json")).at("frame"), 2);
                   }},
        OutputCase{"LoopOfLinks",
                   [](const TempDir& dir) {
                       std::filesystem::create_symlink("link", dir / "link");
                       return (dir / "link").string();
                   },
                   1, "cannot write", LinksTo("link", "link")},
        OutputCase{"Directory",
                   [](const TempDir& dir) {
                       std::filesystem::create_directory(dir / "taken");
                       // The directory must stay empty as well as stay in place, which also rules
                       // out a temporary file left inside it.
                       return (dir / "taken").string();
                   },
                   1, "cannot write", [](const TempDir& dir) { EXPECT_TRUE(std::filesystem::is_empty(dir / "taken")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pointed at the profile, a recording once truncated a level-4 profile in place.
struct OwnFile {
    const char* name;
    const char* flag;
    std::function<std::string(const std::string& data)> make;  ///< gives the output, beside the data directory
    // Whether the program is started with a window; the dump case is run headless instead.
    bool window = true;
    friend void PrintTo(const OwnFile& c, std::ostream* os) { *os << c.name; }
};

class AppOwnFileTest : public AppTest, public testing::WithParamInterface<OwnFile> {};

TEST_P(AppOwnFileTest, IsRefusedBeforeTheFirstFrameAndLeftAsItWas) {
    const std::string data = (dir / "data").string();
    // This first run creates the profile, the settings and the lock, so there is something to
    // lose. The file set aside is then added by hand, as an ordinary run makes none.
    ASSERT_EQ(Run("--headless --frames 2", {.dataDir = data}).code, 0);
    WriteFile(data + "/player.dat.unreadable", "kept aside earlier");
    // Joins the files into one string, with a bar after each, so a single comparison covers all
    // four and a failure prints them together. It is called once before the refused run and once
    // after.
    const auto contents = [&] {
        std::string all;
        for (const char* name : {"player.dat", "settings.json", "glidefire.lock", "player.dat.unreadable"})
            all += ReadFile(data + "/" + name) + "|";
        return all;
    };
    const std::string before = contents();

    const std::string out = GetParam().make(data);
    const Shell shell{.dataDir = data, .before = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"};
    const Result r = Run((GetParam().window ? "--frames 5 " : "--headless --frames 5 ") + std::string(GetParam().flag) +
                             " " + Quoted(out),
                         shell);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::string(GetParam().flag) + " "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("would replace a file of the data directory"), std::string::npos) << r.err;
    // The renderer's line would be the first sign of a window, so its absence shows that the paths
    // were checked before SDL was started.
    EXPECT_EQ(r.err.find("RENDER:"), std::string::npos) << "no window was opened: " << r.err;
    EXPECT_EQ(contents(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, AppOwnFileTest,
    testing::Values(
        OwnFile{"RecordOnTheProfile", "--record", [](const std::string& data) { return data + "/player.dat"; }},
        OwnFile{"RecordOnTheSettings", "--record", [](const std::string& data) { return data + "/settings.json"; }},
        OwnFile{"RecordOnTheLock", "--record", [](const std::string& data) { return data + "/glidefire.lock"; }},
        OwnFile{"RecordOnAProfileSetAside", "--record",
                [](const std::string& data) { return data + "/player.dat.unreadable"; }},
        OwnFile{"RecordThroughALinkToTheProfile", "--record",
                [](const std::string& data) {
                    const std::string link = data + "/../session.txt";
                    // The link lies beside the data directory, so its own path gives no hint of
                    // the profile. It has to be followed to be recognised.
                    std::filesystem::create_symlink(data + "/player.dat", link);
                    return link;
                }},
        OwnFile{"RecordByAnotherSpellingOfTheDirectory", "--record",
                [](const std::string& data) { return data + "/../data/./player.dat"; }},
        OwnFile{"DumpOnTheSettings", "--dump-state", [](const std::string& data) { return data + "/settings.json"; },
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, WhateverTheUmaskNothingTheProgramMakesIsWritableByOthers) {
    const std::filesystem::path data = dir / "new" / "data";
    const std::string dump = (dir / "dump.json").string(), shot = (dir / "shot.png").string();
    // A umask of 000 takes nothing away from the modes a program asks for, so what is found on
    // disk is exactly what it requested. Both "new" and "data" are missing beforehand, which makes
    // the program create each level.
    const Result r = Run("--headless --frames 2 --dump-state " + Quoted(dump) + " --screenshot " + Quoted(shot),
                         {.dataDir = data.string(), .before = "umask 000;"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask drops the file type bits and keeps the permissions with the set-id and sticky
        // bits, so a stray one of those fails the comparison too.
        return info.st_mode & 07777;
    };
    for (const std::filesystem::path& made : {dir / "new", data}) EXPECT_EQ(mode(made), 0755u) << made;
    for (const std::filesystem::path& made :
         {data / "player.dat", data / "settings.json", data / "glidefire.lock", std::filesystem::path(dump),
          std::filesystem::path(shot)})
        EXPECT_EQ(mode(made), 0644u) << made;
}

TEST_F(AppTest, AProfileSetAsideSaysSoOnStandardErrorInAHeadlessRunToo) {
    const std::string data = (dir / "data").string();
    std::filesystem::create_directory(data);
    WriteFile(data + "/player.dat", "not a profile");
    // Unlike a profile that cannot be read, a broken one that was moved aside does not fail the
    // run: the code is 0, and the message on standard error, with both paths, is what tells the
    // player.
    const Result r = Run("--headless --frames 2", {.dataDir = data});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Broken save file " + data + "/player.dat"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("kept as " + data + "/player.dat.unreadable"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(data + "/player.dat.unreadable"), "not a profile");
}

// The records outlive the program: a second start reads the run the first one booked, dated by
// the day its script gave.
TEST_F(AppTest, TheRecordsAreKeptAcrossARestart) {
    // Both runs are given this one directory, which is how the second finds what the first saved.
    TempDir data;
    const Shell same{.dataDir = data.Path().string()};
    // Nothing steers after the start, so the game is lost within the 1200 frames and its result is
    // booked. The date event at frame 0 fixes the day, so the test does not depend on the clock of
    // the machine.
    const std::string lose = Script("0 date 2025-03-14\n5 click GameManager.startGame\n");
    const Result first = Run("--headless --seed 7 --frames 1200 --input " + Quoted(lose) + " --dump-state -", same);
    ASSERT_EQ(first.code, 0) << first.err;
    const nlohmann::json booked = nlohmann::json::parse(first.out);
    ASSERT_FALSE(booked["GameManager"]["inGame"].get<bool>()) << "the run was lost by then";
    // The records view holds its cells as text, so the number is turned into a string before it is
    // compared.
    const std::string points = std::to_string(booked["GameManager"]["gamePoints"].get<int>());

    const std::string open = Script("10 click RecordsView.openBtn\n");
    // No game is started here and the script just opens the view, so the row that appears must
    // have come from disk. The second row is expected empty, which shows that the run was booked
    // once.
    const Result second = Run("--headless --frames 20 --input " + Quoted(open) + " --dump-state -", same);
    ASSERT_EQ(second.code, 0) << second.err;
    const nlohmann::json view = nlohmann::json::parse(second.out)["RecordsView"];
    EXPECT_TRUE(view["panel"].get<bool>());
    EXPECT_EQ(view["runPoints"][0], points);
    EXPECT_EQ(view["runDates"][0], "14 Mar 2025");
    EXPECT_EQ(view["runPoints"][1], "");
    EXPECT_EQ(view["milestoneMarks"][0], "\u2605") << "the first run's milestone, earned";
}

}  // namespace
