#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "platform/core/Math.h"

namespace gf {
class Backend;
class Engine;
class HeadlessBackend;
struct InputFrame;
}  // namespace gf

/// The program for parsed options, in three steps:
///  1. Start checks the command line and opens what it names (the input script, the data
///     directory, the outputs and the recording, the window or the headless screen, the engine
///     and its scene);
///  2. Run plays the frames; a frame loop that is not a plain `while` (a browser's) calls
///     Frame itself, once a frame, until it answers false;
///  3. Finish writes what was asked for after the last frame (the recording's end, the
///     screenshot, the state dump) and picks the exit code.
class App {
public:
    /// Step 1. Null, with the exit code to stop with, when something named cannot be used.
    static std::unique_ptr<App> Start(const Options& options, int& exitCode);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Step 2: frames at the target rate until the player quits or `--frames` are done.
    void Run();
    /// One frame of step 2, without waiting for the next; false once no frame is left to run.
    bool Frame();
    /// Step 3: 0 done, 1 a file could not be read or written (the profile's and settings' included).
    int Finish();

    /// The state as `--dump-state` writes it, as it stands now.
    std::string StateDump();
    /// The centre of the control named as input scripts name it, in screen pixels (y up) as it
    /// stands now: where a page's test touches it. None when no such control is shown.
    std::optional<gf::Vec2> ControlOnScreen(const std::string& name);

private:
    explicit App(const Options& options);
    int OpenInput();
    int OpenDataDirectory();
    int OpenOutputs();
    int OpenScreen();
    int OpenEngine();
    void FeedInput(uint64_t frame, gf::InputFrame& in);

    const Options options_;
    // Declared in the order they are needed: torn down in reverse, the engine before the screen
    // and the data directory it plays on, each worker before what it works with.
    std::optional<InputScript> script_;
    std::unique_ptr<InputRecorder> recorder_;
    std::future<void> art_;
    std::unique_ptr<gf::Backend> backend_;
    gf::HeadlessBackend* headless_ = nullptr;
    std::string dataDir_;  // as given, or SDL's preferences path
    std::unique_ptr<gf::Engine> engine_;
    std::future<void> sounds_;
};

/// What comes before Start for any frame loop: the standard streams kept apart from the files,
/// and `--print-profile`, which plays no frame. The exit code to stop with at once, or -1 with
/// `app` started and ready for its frames.
int LaunchApp(const Options& options, std::unique_ptr<App>& app);

/// LaunchApp, Run and Finish: the exit code (0 done, 1 a file could not be read or written, the
/// profile's included, 2 a bad input script).
int RunApp(const Options& options);
