#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/app/Backend.h"
#include "platform/sdl/QuitSignals.h"
#include "platform/time/FramePacer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace gf {

class DrawListRenderer;

/// A resizable window that shows the field whole and centred, its margins filled, at the
/// screen's full pixel resolution, 60 frames a second. The mouse acts as finger 0, touch screens give fingers 1 and up,
/// Escape and the Android back key are the back key. The sound device opens beside the
/// window and falls back to silence on a machine without one; so does the vibration motor.
/// Losing focus, minimising and the system's move to the background count as the player
/// leaving (every held finger is then cancelled); focus, restoring or the foreground again
/// as coming back. Closing the window quits, and so does SIGHUP, SIGINT, SIGQUIT or SIGTERM
/// (QuitSignals): the last frame is also one the player leaves in, as a phone ends an app only
/// once it is in the background, so a run is paused and unsaved settings are saved.
class SdlBackend : public Backend {
public:
    /// Opens the window, `size` points wide and high; nullptr with the reason when there is no
    /// display.
    static std::unique_ptr<SdlBackend> Create(std::string& error, Vec2 size = {1300, 720});
    /// The app's preferences directory from SDL, or empty.
    static std::string PreferencesPath();
    /// The system's preferred languages, most wanted first, before any window opens.
    static std::vector<std::string> DeviceLanguages();
    ~SdlBackend() override;

    Clock& GetClock() override { return clock_; }
    Date Today() override;
    std::vector<std::string> PreferredLanguages() override { return DeviceLanguages(); }
    AudioDevice& Audio() override { return *audio_; }
    HapticDevice& Haptics() override { return *haptics_; }
    Vec2 ScreenSize() const override;
    void PollInput(InputFrame& frame) override;
    bool DrawsFrames() const override { return true; }
    void Present(const DrawList& list) override;
    void WaitForNextFrame(int fps) override;
    bool SaveScreenshot(const DrawList& list, const std::string& path, std::string& error) override;

private:
    SdlBackend() = default;
    struct PerfClock : Clock {
        double Now() override;
    };
    /// One pointer as the game sees it: at most one touch a frame, so a tap that goes down
    /// and up between two frames still reports Began on one frame and Ended on the next.
    struct Pointer {
        int id;
        Vec2 position;
        bool began = false, moved = false, ended = false;
    };
    Vec2 ToScreen(float windowX, float windowY) const;
    void HandlePointerEvent(const SDL_Event& e);
    void HandleAwayEvent(const SDL_Event& e, InputFrame& frame);
    /// The player leaves the app, unless already away: held fingers are cancelled.
    void Leave(InputFrame& frame);
    int FreeFingerId() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererWhy_;  // for the first frame's log line
    std::unique_ptr<DrawListRenderer> listRenderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<HapticDevice> haptics_;
    QuitSignals quitSignals_;
    PerfClock clock_;
    std::map<int64_t, Pointer> pointers_;  // by SDL finger id; the mouse has its own key
    FramePacer pacer_;
    bool presented_ = false;
    bool redraw_ = true;  // draw the next frame even if it looks unchanged
    bool away_ = false;   // the player has left the app and not come back yet
};

/// Saves what `renderer` shows as a PNG file.
bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error);

}  // namespace gf
