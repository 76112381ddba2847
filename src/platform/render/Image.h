#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace gf {

/// An RGBA picture in memory, row 0 at the top. Pixels are packed as 0xAARRGGBB, the layout every
/// SDL renderer holds natively, so a picture is uploaded as it was drawn, with no conversion.
///
/// A picture may also be drawn later: its size is known at once and its pixels are drawn when they
/// are first asked for, so a run that never shows or touches a picture never pays for it. Asking
/// is safe from several threads at once; a second asker waits for the first one's drawing.
class Image {
public:
    int width = 0;
    int height = 0;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels_(size_t(w) * size_t(h), fill) {}
    /// A w x h picture that `draw` makes on first use. A drawing of any other size counts as a
    /// fault: the picture is then left transparent, so nothing reads past its pixels.
    static Image Later(int w, int h, std::function<Image()> draw);

    /// The pixels, drawn first if they are not yet.
    const std::vector<uint32_t>& Pixels() const { return later_ ? later_->Drawn(width, height) : pixels_; }
    /// The pixels to change, which makes a picture drawn later one of its own.
    std::vector<uint32_t>& Pixels() {
        if (later_) Own();
        return pixels_;
    }
    /// Whether the pixels exist yet: always, except for a picture drawn later that nobody asked for.
    bool Drawn() const { return !later_ || later_->IsDrawn(); }

    uint32_t& At(int x, int y) { return Pixels()[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return Pixels()[size_t(y) * size_t(width) + size_t(x)]; }
    static uint8_t Alpha(uint32_t p) { return uint8_t(p >> 24); }
    static uint8_t Red(uint32_t p) { return uint8_t(p >> 16); }
    static uint8_t Green(uint32_t p) { return uint8_t(p >> 8); }
    static uint8_t Blue(uint32_t p) { return uint8_t(p); }
    static uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }

private:
    // Shared by the copies of a picture drawn later, so it is drawn once for all of them.
    class Lazy {
    public:
        explicit Lazy(std::function<Image()> draw) : draw_(std::move(draw)) {}
        const std::vector<uint32_t>& Drawn(int w, int h) {
            if (!IsDrawn()) Draw(w, h);
            return pixels_;
        }
        bool IsDrawn() const { return drawn_.load(std::memory_order_acquire); }

    private:
        void Draw(int w, int h);
        std::once_flag once_;
        std::function<Image()> draw_;
        std::vector<uint32_t> pixels_;
        std::atomic<bool> drawn_{false};
    };
    void Own();

    std::vector<uint32_t> pixels_;
    std::shared_ptr<Lazy> later_;
};

}  // namespace gf
