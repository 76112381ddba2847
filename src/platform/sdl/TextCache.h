#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"

struct SDL_Point;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gf {

/// The interface's fonts: DejaVu Sans, as Debian's fonts-dejavu-core installs it.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// A text of a frame as it was drawn: its box in output pixels (y down), the pixel size it was
/// drawn at, how wide and in how many lines, and what it says.
struct DrawnText {
    Rect box;
    int pixelSize;
    int width;
    int lines;
    std::string text;
};

/// Text drawn with DejaVu Sans into textures, kept while they are in use. A missing font is
/// logged once and then draws nothing.
class TextCache {
public:
    enum class Align { Left, Center, Right };
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        uint32_t rgb;  ///< 0xRRGGBB; alpha is applied when drawing, so fades reuse the texture
        Align align;
        int wrapPixels;  ///< lines longer than this wrap (0: only at newlines)
        auto Tie() const { return std::tie(text, pixelSize, bold, rgb, align, wrapPixels); }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lines = 0;  ///< lines it was wrapped into
    };

    /// Frames a text may go undrawn before its texture is dropped.
    static constexpr int kKeepFrames = 30;

    /// The fonts open on first use, so a missing one is logged in the running engine's log.
    explicit TextCache(SDL_Renderer* renderer, FontFiles fonts = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of a text, made on first use; an empty Text when there is no font or no text.
    Text Get(const Key& key);
    /// The largest pixel size, up to `pixelSize`, at which `text` is at most `maxWidth` pixels
    /// wide on one line (never below 1). Remembered like the textures.
    int FittingSize(const std::string& text, int pixelSize, bool bold, int maxWidth);
    /// The largest pixel size, from `pixelSize` down to `floor`, at which `text` fits a box of
    /// `box` pixels: on one line (`oneLine`) or wrapped at the box's width, no wider than it and
    /// its lines, a font size each, no taller. `floor` when none does. Remembered like the textures.
    int FittingBoxSize(const std::string& text, int pixelSize, int floor, bool bold, bool oneLine, SDL_Point box);
    /// Ends a frame: drops the textures not drawn in the last kKeepFrames frames.
    void EndFrame();
    /// Drops every texture (the renderer lost them); each is made again when next drawn.
    void Clear();
    /// Opens the fonts if not yet tried; false when the regular one cannot be opened.
    bool HasFont();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Text text;
        uint64_t lastUsed;
    };
    void OpenFonts();

    SDL_Renderer* renderer_;
    FontFiles files_;
    bool opened_ = false;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    bool ttfStarted_ = false;
    uint64_t frame_ = 0;
    std::map<Key, Entry> entries_;
    struct Fit {
        int pixelSize;
        uint64_t lastUsed;
    };
    std::map<std::tuple<std::string, int, bool, int>, Fit> fits_;
    std::map<std::tuple<std::string, int, int, bool, bool, int, int>, Fit> boxFits_;
};

}  // namespace gf
