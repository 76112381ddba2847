#include "app/App.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <utility>

#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/ProfilePrinter.h"
#include "app/StateDump.h"
#include "game/SaveSystem.h"
#include "game/SettingsFile.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/app/Engine.h"
#include "platform/core/Worker.h"
#include "platform/files/DataDirectoryLock.h"
#include "platform/files/DataFile.h"
#include "platform/files/Files.h"
#include "platform/files/OutputFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/log/Log.h"
#include "platform/log/Printable.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"

namespace {

/// Whether the program was started with standard output open.
bool gStandardOutput = true;

/// A program started with a standard stream closed hands that descriptor to the next file it
/// opens (the lock file, a save's temporary file), and printing would write into that file:
/// /dev/null takes each closed one's place first.
void KeepStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 1) gStandardOutput = false;
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

bool WriteText(const std::string& path, const std::string& text, std::string& reason) {
    const std::string line = text + '\n';
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    if (path != "-") return gf::Files::WriteAtomic(path, bytes, &reason);
    if (!gStandardOutput) {
        reason = "standard output is closed";
        return false;
    }
    gf::OutputFile out = gf::OutputFile::StandardOutput();
    out.Write(bytes);
    return out.Commit(&reason);
}

/// Whether writing `output` would replace one of the data directory's own files (the profile,
/// the settings, the lock) or a temporary or set-aside copy of one, links followed.
bool IsDataDirectorysOwn(const std::string& output) {
    const auto target = gf::OutputFile::Resolve(output);
    if (!target) return false;  // the write itself fails, with its reason
    const std::filesystem::path dir = target->has_parent_path() ? target->parent_path() : ".";
    if (!gf::Files::SameDirectory(dir, gf::Files::PersistentDataPath())) return false;
    const std::string name = target->filename().string();
    for (const std::string& own : {std::filesystem::path(SaveSystem::Path()).filename().string(),
                                  std::filesystem::path(SettingsFile::Path()).filename().string(),
                                  std::string(gf::DataDirectoryLock::FileName)})
        if (name == own || name.starts_with(own + ".")) return true;
    return false;
}

void ScriptError(const std::string& path, const InputScript::Error& err) {
    if (err.line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", gf::Printable(path).c_str(), err.line, gf::Printable(err.message).c_str());
    else
        std::fprintf(stderr, "%s\n", gf::Printable(err.message).c_str());
}

}  // namespace

std::unique_ptr<App> App::Start(const Options& options, int& exitCode) {
    std::unique_ptr<App> app(new App(options));
    exitCode = app->OpenInput();
    if (exitCode == 0) exitCode = app->OpenDataDirectory();
    if (exitCode == 0) exitCode = app->OpenOutputs();
    if (exitCode == 0) exitCode = app->OpenScreen();
    if (exitCode == 0) exitCode = app->OpenEngine();
    if (exitCode != 0) app.reset();
    return app;
}

App::App(const Options& options) : options_(options) {}

App::~App() = default;

/// Everything that can be wrong with the input is found before the first frame.
int App::OpenInput() {
    const Options& o = options_;
    if (!o.inputFile.empty()) {
        InputScript::Error err;
        script_ = InputScript::Load(o.inputFile, err);
        if (script_ && o.frames > 0 && !script_->CheckFrames(o.frames, err)) script_.reset();
        if (!script_) {
            ScriptError(o.inputFile, err);
            return err.cannotRead ? 1 : 2;
        }
    }
    return 0;
}

/// Before the first frame: no output may take the place of the data directory's own files, and
/// the recording, written as the frames go, opens now.
int App::OpenOutputs() {
    const Options& o = options_;
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--dump-state", &o.dumpState}, {"--screenshot", &o.screenshot}, {"--record", &o.record}};
    for (const auto& [flag, path] : outputs) {
        if (path->empty() || *path == "-" || !IsDataDirectorysOwn(*path)) continue;
        std::fprintf(stderr, "%s %s would replace a file of the data directory %s: give another file\n", flag,
                     gf::Printable(*path).c_str(), gf::Printable(dataDir_).c_str());
        return 1;
    }
    if (!o.record.empty()) {
        std::string error;
        // The replay must pick the language the window's device picks.
        const std::vector<std::string> languages =
            !o.languages.empty() || o.headless ? o.languages : gf::SdlBackend::DeviceLanguages();
        recorder_ = InputRecorder::Open(o.record, o.seed, error, languages);
        if (!recorder_) {
            std::fprintf(stderr, "cannot record into %s: %s\n", gf::Printable(o.record).c_str(),
                         gf::Printable(error).c_str());
            return 1;
        }
    }
    return 0;
}

int App::OpenScreen() {
    const Options& o = options_;
    // Pictures are drawn when first asked for. Where frames are drawn (the window, or a headless
    // screenshot), all are drawn ahead beside opening the window and building the scene; one not
    // ready yet when asked for is waited for. A headless run otherwise draws only what collides.
    if (!o.headless || !o.screenshot.empty()) art_ = gf::Worker::Run([] { GameArt::Get().DrawAll(); });

    if (o.headless) {
        auto screen = o.screen.x > 0 ? std::make_unique<gf::HeadlessBackend>(o.screen)
                                     : std::make_unique<gf::HeadlessBackend>();
        headless_ = screen.get();
        backend_ = std::move(screen);
        return 0;
    }
    std::string error;
    backend_ = o.screen.x > 0 ? gf::SdlBackend::Create(error, o.screen) : gf::SdlBackend::Create(error);
    if (!backend_) {
        std::fprintf(stderr, "cannot open a window: %s (try --headless)\n", gf::Printable(error).c_str());
        return 1;
    }
    return 0;
}

int App::OpenDataDirectory() {
    std::string& dataDir = dataDir_;
    dataDir = options_.dataDir;
    if (dataDir.empty()) dataDir = gf::SdlBackend::PreferencesPath();
    if (dataDir.empty()) {
        std::fputs("no persistent-data directory: give one with --data-dir\n", stderr);
        return 1;
    }
    std::string problem;
    if (!gf::Files::MakeDirectories(dataDir, &problem)) {
        std::fprintf(stderr, "cannot use %s as the data directory: %s\n", gf::Printable(dataDir).c_str(),
                     gf::Printable(problem).c_str());
        return 1;
    }
    gf::Files::SetPersistentDataPath(dataDir);
    return 0;
}

int App::OpenEngine() {
    const Options& o = options_;
    const std::string& dataDir = dataDir_;
    std::string lockProblem;
    const auto lock = gf::DataDirectoryLock::Acquire(gf::Files::PersistentDataPath(), &lockProblem);

    gf::Log::SetEcho(!o.headless);
    engine_ = std::make_unique<gf::Engine>(*backend_, o.seed);
    gf::Engine& engine = *engine_;
    // The effects are short: made beside building the scene and the first frames, they are ready
    // for the first tap. The music is long and made by the device after the first frame. Where
    // nothing is heard (headless, or no sound device), nothing is synthesized. The device may
    // still be opening: the worker waits to know, no frame does.
    sounds_ = gf::Worker::Run([&audio = engine.audio()] {
        if (audio.MakesSound()) GameSounds::Get().SynthesizeEffects();
    });
    gf::StandInAdNetwork::Settings ads;
    ads.outcome = o.ads;
    engine.SetAdNetwork(std::make_unique<gf::StandInAdNetwork>(ads));
    if (!o.languages.empty()) engine.SetPreferredLanguages(o.languages);
    // Said once the engine's log is there; the save system then holds every save back.
    if (lock == gf::DataDirectoryLock::State::HeldByAnother)
        gf::Log::Error("FILES: another copy of the game is using " + dataDir + ": this one plays without saving");
    else if (lock == gf::DataDirectoryLock::State::Unavailable)
        gf::Log::Info("FILES: " + lockProblem + "; a second copy of the game would go unnoticed");
    engine.LoadScene(BuildGameScene);
    if (script_) {
        InputScript::Error err;
        if (!script_->CheckControls(err)) {
            ScriptError(o.inputFile, err);
            return 2;
        }
        engine.SetFrameTimeSource([this](uint64_t frame) { return script_->ElapsedAt(frame); });
    }
    if (script_ || recorder_) engine.SetInputSource([this](uint64_t frame, gf::InputFrame& in) { FeedInput(frame, in); });
    return 0;
}

void App::FeedInput(uint64_t frame, gf::InputFrame& in) {
    if (script_) script_->Apply(frame, in);
    // A recorded window's size is the headless screen's from then on, so the frames and a
    // screenshot show what the window showed.
    if (headless_ && in.screen) headless_->SetScreenSize(*in.screen);
    if (!recorder_) return;
    const gf::Vec2 screen = in.screen.value_or(backend_->ScreenSize());
    recorder_->Record(frame, engine_->time().realStep, screen, in,
                      script_ ? script_->ControlEventsAt(frame) : std::vector<const InputScript::Event*>{});
}

void App::Run() { engine_->Run(options_.frames); }

bool App::Frame() {
    if (!engine_->Running(options_.frames)) return false;
    engine_->RunFrame();
    return engine_->Running(options_.frames);
}

int App::Finish() {
    gf::Engine& engine = *engine_;
    const Options& o = options_;
    int code = 0;
    if (recorder_) {
        std::string error;
        if (!recorder_->Finish(engine.FramesRun(), error)) {
            std::fprintf(stderr, "%s\n", gf::Printable(error).c_str());
            code = 1;
        }
    }
    if (!o.screenshot.empty()) {
        std::string error;
        if (!backend_->SaveScreenshot(engine.BuildDrawList(), o.screenshot, error)) {
            std::fprintf(stderr, "cannot save screenshot %s: %s\n", gf::Printable(o.screenshot).c_str(),
                         gf::Printable(error).c_str());
            code = 1;
        }
    }
    if (std::string error; !o.dumpState.empty() && !WriteText(o.dumpState, StateDump(), error)) {
        std::fprintf(stderr, "state dump: %s\n", gf::Printable(error).c_str());
        code = 1;
    }
    // The lines that say what went wrong with the profile or the settings were written as it happened.
    if (gf::DataFile::Troubled()) code = 1;
    return code;
}

std::string App::StateDump() {
    // Every text in the dump is made printable as it is logged; replacing what might slip through
    // anyway keeps a dump from ever aborting the program.
    return DumpState(*engine_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<gf::Vec2> App::ControlOnScreen(const std::string& name) {
    gf::Component* control = engine_->ui().Find(name);
    if (!control || !control->IsActiveAndEnabled()) return std::nullopt;
    auto* widget = dynamic_cast<gf::Widget*>(control);
    if (!widget) widget = control->object().GetComponent<gf::Widget>();
    if (!widget) return std::nullopt;
    const gf::Rect r = widget->CanvasRect();
    const gf::Vec3 at = engine_->camera().WorldToScreenPoint({r.x + r.w / 2, r.y + r.h / 2, 0});
    return gf::Vec2{at.x, at.y};
}

int LaunchApp(const Options& options, std::unique_ptr<App>& app) {
    KeepStandardStreams();
    if (!options.printProfile.empty()) return PrintProfile(options.printProfile);
    int code = 0;
    app = App::Start(options, code);
    return app ? -1 : code;
}

int RunApp(const Options& options) {
    std::unique_ptr<App> app;
    if (const int code = LaunchApp(options, app); code >= 0) return code;
    app->Run();
    return app->Finish();
}
