#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>

#include "app/InputScript.h"
#include "app/ProfilePrinter.h"
#include "app/StateDump.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/app/Engine.h"
#include "platform/files/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    if (path == "-") {
        std::cout << text << '\n';
        return bool(std::cout);
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text << '\n';
    return bool(f.flush());
}

}  // namespace

int RunApp(const Options& o) {
    if (!o.printProfile.empty()) return PrintProfile(o.printProfile);

    // Everything that can be wrong with the input is found before the first frame.
    std::optional<InputScript> script;
    if (!o.inputFile.empty()) {
        InputScript::Error err;
        script = InputScript::Load(o.inputFile, err);
        if (!script) {
            if (err.line > 0) std::fprintf(stderr, "%s:%d: %s\n", o.inputFile.c_str(), err.line, err.message.c_str());
            else std::fprintf(stderr, "%s\n", err.message.c_str());
            return 2;
        }
    }

    // The pictures take a while to make: make them beside opening the window (the scene's
    // builders wait for what is not ready yet).
    auto art = std::async(std::launch::async, [] { GameArt::Get(); });

    std::unique_ptr<gf::Backend> backend;
    if (o.headless) {
        backend = o.screen.x > 0 ? std::make_unique<gf::HeadlessBackend>(o.screen)
                                 : std::make_unique<gf::HeadlessBackend>();
    } else {
        std::string error;
        backend = o.screen.x > 0 ? gf::SdlBackend::Create(error, o.screen) : gf::SdlBackend::Create(error);
        if (!backend) {
            std::fprintf(stderr, "cannot open a window: %s (try --headless)\n", error.c_str());
            return 1;
        }
    }

    std::string dataDir = o.dataDir;
    if (dataDir.empty()) dataDir = gf::SdlBackend::PreferencesPath();
    if (dataDir.empty()) {
        std::fputs("no persistent-data directory: give one with --data-dir\n", stderr);
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir)) {
        std::fprintf(stderr, "cannot use %s as the data directory\n", dataDir.c_str());
        return 1;
    }
    gf::Files::SetPersistentDataPath(dataDir);

    gf::Log::SetEcho(!o.headless);
    gf::Engine engine(*backend, o.seed);
    // The effects are short: made now, beside building the scene, they are ready for the first
    // tap. The music is long and made by the device after the first frame. Where nothing is heard
    // (headless, or no sound device), nothing is synthesized.
    std::future<void> sounds;
    if (engine.audio().MakesSound()) sounds = std::async(std::launch::async, [] { GameSounds::Get().SynthesizeEffects(); });
    gf::StandInAdNetwork::Settings ads;
    ads.outcome = o.ads;
    engine.SetAdNetwork(std::make_unique<gf::StandInAdNetwork>(ads));
    engine.LoadScene(BuildGameScene);
    if (script) {
        InputScript::Error err;
        if (!script->CheckControls(err)) {
            std::fprintf(stderr, "%s:%d: %s\n", o.inputFile.c_str(), err.line, err.message.c_str());
            return 2;
        }
        engine.SetInputSource([&](uint64_t frame, gf::InputFrame& in) { script->Apply(frame, in); });
    }

    engine.Run(o.frames);

    int code = 0;
    if (!o.screenshot.empty()) {
        std::string error;
        if (!backend->SaveScreenshot(engine.BuildDrawList(), o.screenshot, error)) {
            std::fprintf(stderr, "cannot save screenshot %s: %s\n", o.screenshot.c_str(), error.c_str());
            code = 1;
        }
    }
    if (!o.dumpState.empty() && !WriteText(o.dumpState, DumpState(engine).dump(2))) {
        std::fprintf(stderr, "cannot write state dump %s\n", o.dumpState.c_str());
        code = 1;
    }
    return code;
}
