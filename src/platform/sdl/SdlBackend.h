#pragma once

#include <memory>
#include <string>

#include "platform/app/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace gf {

class SceneRenderer;

/// A resizable window that letterboxes the field, 60 frames a second; the mouse acts as
/// finger 0, touch screens give real fingers, Escape and the Android back key are the back key.
class SdlBackend : public Backend {
public:
    /// Opens the window; nullptr with the reason when there is no display.
    static std::unique_ptr<SdlBackend> Create(std::string& error);
    /// The app's preferences directory from SDL, or empty.
    static std::string PreferencesPath();
    ~SdlBackend() override;

    Clock& GetClock() override { return clock_; }
    AudioDevice& Audio() override { return *audio_; }
    Vec2 ScreenSize() const override;
    void PollInput(InputFrame& frame) override;
    void Present(const Scene& scene) override;
    void WaitForNextFrame(int fps) override;
    bool SaveScreenshot(const Scene& scene, const std::string& path, std::string& error) override;

private:
    SdlBackend() = default;
    struct PerfClock : Clock {
        double Now() override;
    };
    Vec2 ToScreen(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<AudioDevice> audio_;
    PerfClock clock_;
    bool mouseDown_ = false;
    bool mouseMoved_ = false;
    bool mouseReleased_ = false;
    Vec2 mouse_{};
    double nextFrame_ = 0;
};

/// Saves what `renderer` shows as a PNG file.
bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error);

}  // namespace gf
