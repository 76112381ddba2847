// The web build's start, in place of main.cpp: the browser drives the frames, one callback each,
// since a page that loops or sleeps never draws and never hears a touch. Headless under node the
// frames follow each other at once, as natively; either way the end of a run (the recording's
// end, the screenshot, the state dump) comes after the last frame and the exit code is the
// native one.
//
// The page's persistent storage and the lock between its tabs are the page's own (web/glue.js):
// here they are wired into the engine's save and lock. Without a page (node) there is neither,
// and the program behaves as the native one on the real file system.

#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "game/Strings.h"
#include "platform/files/DataDirectoryLock.h"
#include "platform/files/DataFile.h"

namespace {

/// The running program, reached by the frame callback and by the page between frames.
std::unique_ptr<App> gApp;

// clang-format off
EM_JS(int, PageHoldsStore, (const char* dir), {
    return Module.glidefireStore ? Module.glidefireStore.holds(UTF8ToString(dir)) : 1;
});

EM_JS(void, PageStoreChanged, (), {
    if (Module.glidefireStore) Module.glidefireStore.changed();
});

EM_JS(void, PageSpeaks, (const char* lines), {
    if (Module.glidefireSpeak) Module.glidefireSpeak(JSON.parse(UTF8ToString(lines)));
});
// clang-format on

/// The page's own lines (the turn-your-phone notice, the second tab's, the closed game's) in the
/// language the game reads, told again whenever the player picks another.
void TellPageItsLines() {
    static std::optional<Language> told;
    if (told == Strings::Current()) return;
    told = Strings::Current();
    const nlohmann::json lines = {{"turnToPlay", Strings::Get(TextId::TurnToPlay)},
                                  {"openInAnotherTab", Strings::Get(TextId::OpenInAnotherTab)},
                                  {"gameClosed", Strings::Get(TextId::GameClosed)}};
    PageSpeaks(lines.dump().c_str());
}

void EndAfterLastFrame() {
    emscripten_cancel_main_loop();
    const int code = gApp->Finish();
    gApp.reset();  // the engine, the window and the sound device go, as at the end of a native main
    emscripten_force_exit(code);
}

void Frame(void*) {
    if (!gApp->Frame()) {
        EndAfterLastFrame();
        return;
    }
    TellPageItsLines();
}

}  // namespace

extern "C" {

/// The state as `--dump-state` writes it, for the page's tests; empty once the program has ended.
EMSCRIPTEN_KEEPALIVE const char* glidefire_dump_state() {
    static std::string text;
    text = gApp ? gApp->StateDump() : std::string();
    return text.c_str();
}

/// Where the control named as input scripts name it stands: "x y" in screen pixels (y up), or
/// empty when it is not shown; for the page's tests, which touch it there.
EMSCRIPTEN_KEEPALIVE const char* glidefire_control_on_screen(const char* name) {
    static std::string text;
    text.clear();
    if (const auto at = gApp ? gApp->ControlOnScreen(name) : std::nullopt)
        text = std::to_string(at->x) + " " + std::to_string(at->y);
    return text.c_str();
}

/// One frame now, between the browser's: the page going to the background is handled (a run
/// paused, the settings saved) before the browser stops calling back.
EMSCRIPTEN_KEEPALIVE void glidefire_frame_now() {
    if (gApp) Frame(nullptr);
}

}  // extern "C"

int main(int argc, char** argv) {
    Options options;
    if (const int code = ParseCommandLine(argc, argv, options); code >= 0) return code;
    gf::DataDirectoryLock::SetSharedStoreCheck([](const std::filesystem::path& dir) {
        return PageHoldsStore(dir.c_str()) != 0;
    });
    gf::DataFile::SetOnStored([] { PageStoreChanged(); });
    if (const int code = LaunchApp(options, gApp); code >= 0) return code;
    TellPageItsLines();

    // The browser's own rhythm (its display's), or at once where nothing is shown.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
    if (options.headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    emscripten_exit_with_live_runtime();
}
