/*
 * Drives the window backend through SDL's own event queue: a test pushes made-up events, polls
 * once for a simulated frame and compares the touches and flags that come out. The backend carries
 * held fingers and the away state from poll to poll, so the order of pushes and polls is what a
 * test really states. The signal tests take the same route with a raised signal in place of an
 * event. The last test leaves input aside and compares a picture drawn through the window with one
 * drawn without it.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/files/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random/Random.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"

using gf::TouchPhase;

// Threads: the window's sound device opens on a thread of its own while the window runs.

namespace {

// SDL's dummy video driver: a real window and software renderer with no display.
class SdlBackendTest : public testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it is set before the window is
    // created. A fatal failure here skips the test body, which can therefore use backend without a
    // null check; TearDown still runs.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        backend = gf::SdlBackend::Create(error);
        ASSERT_NE(backend, nullptr) << error;
    }
    void TearDown() override {
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // SDL_Event is a union, so the position goes into the member that belongs to the type: motion
    // for a move, button for a press or release. SDL counts y downwards from the top of the
    // window.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 with y downwards, and ids that
    // can be any 64-bit number, negative ones included.
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Starts from an empty frame, so a touch that persists from one call to the next comes from
    // what the backend remembers and not from the frame passed in.
    gf::InputFrame Poll() {
        gf::InputFrame f;
        backend->PollInput(f);
        return f;
    }

    std::unique_ptr<gf::SdlBackend> backend;
};

struct Seen {
    int finger;
    TouchPhase phase;
    float x, y;
};
std::vector<Seen> Touches(const gf::InputFrame& f) {
    std::vector<Seen> out;
    for (const gf::Touch& t : f.touches) out.push_back({t.fingerId, t.phase, t.position.x, t.position.y});
    return out;
}
// The order of the touches counts. The sizes are compared fatally first, which keeps the indexed
// loop within both lists; that failure leaves only this helper, and the calling test goes on.
void ExpectTouches(const gf::InputFrame& f, const std::vector<Seen>& want) {
    const auto got = Touches(f);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].finger, want[i].finger) << "touch " << i;
        EXPECT_EQ(got[i].phase, want[i].phase) << "touch " << i;
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "touch " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "touch " << i;
    }
}

TEST_F(SdlBackendTest, TheMouseIsFingerZeroWithScreenPixelsYUp) {
    const float h = backend->ScreenSize().y;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ExpectTouches(Poll(), {{0, TouchPhase::Began, 100, h - 200}});
    ExpectTouches(Poll(), {{0, TouchPhase::Stationary, 100, h - 200}});
    // Two moves before one poll make a single touch at the later position: (120, 180) from the top
    // is expected as (120, h - 180).
    PushMouse(SDL_MOUSEMOTION, 110, 190);
    PushMouse(SDL_MOUSEMOTION, 120, 180);
    ExpectTouches(Poll(), {{0, TouchPhase::Moved, 120, h - 180}});
    // The release has a position of its own, which the ended touch reports instead of the last
    // move's.
    PushMouse(SDL_MOUSEBUTTONUP, 125, 175);
    ExpectTouches(Poll(), {{0, TouchPhase::Ended, 125, h - 175}});
    ExpectTouches(Poll(), {});
    PushMouse(SDL_MOUSEMOTION, 300, 300);  // hovering is no touch
    ExpectTouches(Poll(), {});
}

// A touch has one phase per frame, so the release waits for the second poll although both events
// were queued before the first. Reported together, the press would be lost to a game that looks
// once a frame.
TEST_F(SdlBackendTest, AClickBetweenTwoFramesBeginsOnOneAndEndsOnTheNext) {
    const float h = backend->ScreenSize().y;
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    PushMouse(SDL_MOUSEBUTTONUP, 50, 60);
    ExpectTouches(Poll(), {{0, TouchPhase::Began, 50, h - 60}});
    ExpectTouches(Poll(), {{0, TouchPhase::Ended, 50, h - 60}});
    ExpectTouches(Poll(), {});
}

TEST_F(SdlBackendTest, TouchFingersGetSmallIdsOfTheirOwnAfterTheMouse) {
    const gf::Vec2 px = backend->ScreenSize();
    // The ids are handed out from 1 in order of arrival, 0 being the mouse: 9001 becomes 1 and -7
    // becomes 2. The higher id is listed first. With y turned upwards, 0.25 from the top becomes
    // 0.75 of the height.
    PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, -7, 0.75f, 0.25f);
    ExpectTouches(Poll(), {{2, TouchPhase::Began, 0.75f * px.x, 0.75f * px.y}, {1, TouchPhase::Began, 0.25f * px.x, 0.5f * px.y}});
    PushFinger(SDL_FINGERUP, 9001, 0.3f, 0.5f);
    PushFinger(SDL_FINGERMOTION, -7, 0.5f, 0.5f);
    ExpectTouches(Poll(), {{2, TouchPhase::Moved, 0.5f * px.x, 0.5f * px.y}, {1, TouchPhase::Ended, 0.3f * px.x, 0.5f * px.y}});
    // The freed id goes to the next finger down.
    PushFinger(SDL_FINGERDOWN, 42, 0.1f, 0.1f);
    const auto seen = Touches(Poll());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].finger, 1);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
}

TEST_F(SdlBackendTest, EscapeIsTheBackKeyOncePerPressAndClosingTheWindowQuits) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    EXPECT_TRUE(Poll().backKey);
    key.key.repeat = 1;  // held down: no new press
    SDL_PushEvent(&key);
    EXPECT_FALSE(Poll().backKey);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(Poll().quit);
}

static void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}
static void PushApp(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// How a window session may be ended: its close button, or a signal that asks the program to end
// (a closed terminal or a logout, Ctrl-C, Ctrl-\, kill). Each ends it as the close button does,
// after one more frame in which the player leaves: a held finger is cancelled.
struct Ending {
    const char* name;
    int signal;  // 0: the window's close button
};

// Found by googletest through the argument's type, so a failure shows the name instead of the raw
// bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class SdlBackendEnding : public SdlBackendTest, public testing::WithParamInterface<Ending> {};

TEST_P(SdlBackendEnding, QuitsLeavingTheAppOnce) {
    Poll();  // whatever the window's opening reported
    const float h = backend->ScreenSize().y;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Poll();
    if (GetParam().signal != 0) {
        // The raise returns after the handler has run on this thread, so the next poll already
        // finds the request. Without the window's handler, the default action of these signals
        // would end the test program.
        ASSERT_EQ(std::raise(GetParam().signal), 0);
    } else {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    const gf::InputFrame last = Poll();
    EXPECT_TRUE(last.quit);
    EXPECT_TRUE(last.appLeft);
    ExpectTouches(last, {{0, TouchPhase::Canceled, 100, h - 200}});
    const gf::InputFrame after = Poll();
    EXPECT_FALSE(after.quit) << "one request, taken once";
    EXPECT_FALSE(after.appLeft);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Endings, SdlBackendEnding,
                         testing::Values(Ending{"CloseButton", 0}, Ending{"Hangup", SIGHUP}, Ending{"Interrupt", SIGINT},
                                         Ending{"QuitKey", SIGQUIT}, Ending{"Terminate", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlBackendTest, ASignalAfterLeavingQuitsWithoutLeavingTwice) {
    Poll();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Poll().appLeft);
    // Losing the focus has already reported the leaving, so the signal may add the quit but not a
    // second appLeft.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    const gf::InputFrame last = Poll();
    EXPECT_TRUE(last.quit);
    EXPECT_FALSE(last.appLeft);
}

// Without a window the signals keep their own handlers: the window's are gone with it.
TEST_F(SdlBackendTest, TheSignalsHandlersBeforeTheWindowComeBackWithoutIt) {
    backend.reset();
    // With a null new action, sigaction only reads the current one. Expecting the default presumes
    // that the test program was itself started with these signals at their defaults, not ignored
    // as SIGHUP is under nohup.
    struct sigaction now {};
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

TEST_F(SdlBackendTest, LosingFocusOrMinimisingLeavesOnceCancellingHeldFingersAndFocusComesBack) {
    Poll();  // whatever the window's opening reported
    const float h = backend->ScreenSize().y;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Poll();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    gf::InputFrame away = Poll();
    EXPECT_TRUE(away.appLeft);
    EXPECT_FALSE(away.appReturned);
    ExpectTouches(away, {{0, TouchPhase::Canceled, 100, h - 200}});
    // The button's release never comes while away; nothing is left held.
    ExpectTouches(Poll(), {});
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    const gf::InputFrame back = Poll();
    EXPECT_TRUE(back.appReturned);
    EXPECT_FALSE(back.appLeft);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // already back: nothing new
    EXPECT_FALSE(Poll().appReturned);
}

TEST_F(SdlBackendTest, ThePhoneSendingTheAppToTheBackgroundIsLeavingAndTheForegroundComingBack) {
    Poll();
    PushApp(SDL_APP_WILLENTERBACKGROUND);
    PushApp(SDL_APP_DIDENTERBACKGROUND);
    EXPECT_TRUE(Poll().appLeft);
    PushApp(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_TRUE(Poll().appReturned);
}

// The window and a headless run draw through the same renderer: the same scene at the same
// size gives the same picture.
TEST_F(SdlBackendTest, TheWindowsScreenshotIsTheHeadlessOne) {
    TempDir dir;
    const gf::Vec2 size = backend->ScreenSize();
    // Each run gets a data directory of its own, so nothing saved by the first can change the
    // second. The engine argument, scene and frame count are the same for both. The save is
    // checked with EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    auto shoot = [&](gf::Backend& b, const std::string& name) {
        std::filesystem::create_directories(dir / (name + "-data"));
        gf::Files::SetPersistentDataPath((dir / (name + "-data")).string());
        gf::Engine engine(b, 3);
        engine.LoadScene(BuildGameScene);
        for (int i = 0; i < 5; ++i) engine.RunFrame();
        std::string error;
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(b.SaveScreenshot(engine.BuildDrawList(), path, error)) << error;
        return path;
    };
    gf::HeadlessBackend headless(size);
    const std::string a = shoot(*backend, "window"), b = shoot(headless, "headless");
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(sb, nullptr);
    // Brings both pictures to four bytes per pixel in one channel order, whatever format the image
    // loader chose, so that the bytes can be compared directly.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(ca->w, int(size.x));
    ASSERT_EQ(cb->w, ca->w);
    ASSERT_EQ(cb->h, ca->h);
    long differing = 0;
    for (int y = 0; y < ca->h; ++y) {
        // Rows are found by pitch, as a surface may pad its rows beyond w * 4 bytes.
        const auto* ra = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
        const auto* rb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
        for (int x = 0; x < ca->w * 4; ++x) differing += std::abs(int(ra[x]) - int(rb[x])) > 2;
    }
    // Counts channel values, not pixels, and lets differences of up to 2 pass as rounding. At 1000
    // x 500 the limit is 500 of 2,000,000 values.
    EXPECT_LE(differing, long(ca->w) * ca->h / 1000) << "channel values that differ";
    for (SDL_Surface* s : {sa, sb, ca, cb}) SDL_FreeSurface(s);
}

}  // namespace
