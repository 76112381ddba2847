/*
 * Renders strings into textures with SDL_ttf and searches for font sizes that fit a width or a
 * box, remembering both kinds of result. A lookup that hits stamps its entry with frame_, and
 * EndFrame, called once a frame, drops entries whose stamp has grown too old. The fonts open on
 * first need through HasFont. Their handles are shared and keep the last size set, so each
 * measurement or rendering sets its own size first.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace gf {

namespace {

// Sizes are set per text; this is only the size the font opens at.
constexpr int kOpenSize = 32;

TTF_Font* OpenFont(const char* path) {
    TTF_Font* f = TTF_OpenFont(path, kOpenSize);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), files_(std::move(fonts)) {}

void TextCache::OpenFonts() {
    // Set before trying, so that a failure is neither retried nor logged again.
    opened_ = true;
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
        regular_ = OpenFont(files_.regular.c_str());
    }
    if (!regular_) {
        Log::Info("RENDER: cannot open font " + files_.regular + " (" + TTF_GetError() + "); text is not drawn");
        return;
    }
    bold_ = OpenFont(files_.bold.c_str());
    // A second handle even for the same file, because the destructor closes both.
    if (!bold_) bold_ = OpenFont(files_.regular.c_str());  // bold falls back to regular rather than to nothing
}

bool TextCache::HasFont() {
    if (!opened_) OpenFonts();
    return regular_ != nullptr;
}

// The renderer must still exist here for its textures to be destroyed. Fonts close before
// TTF_Quit, which runs only if TTF_Init succeeded.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.text.texture);
    if (bold_) TTF_CloseFont(bold_);
    if (regular_) TTF_CloseFont(regular_);
    if (ttfStarted_) TTF_Quit();
}

// The cache keeps ownership of the returned texture, which is valid until EndFrame drops it or
// Clear runs.
TextCache::Text TextCache::Get(const Key& key) {
    if (key.text.empty() || key.pixelSize <= 0 || !HasFont()) return {};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.text;
    }
    TTF_Font* font = key.bold ? bold_ : regular_;
    TTF_SetFontSize(font, key.pixelSize);
    TTF_SetFontWrappedAlign(font, key.align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // Each cast keeps the low 8 bits: 0x336699 gives 0x33, 0x66 and 0x99.
    const SDL_Color fg{Uint8(key.rgb >> 16), Uint8(key.rgb >> 8), Uint8(key.rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), fg, Uint32(std::max(0, key.wrapPixels)));
    Text t;
    if (s) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
        t.width = s->w;
        t.height = s->h;
        // A surface 90 pixels high with a line skip of 30 counts as 3 lines. The inner max
        // prevents division by zero.
        t.lines = std::max(1, s->h / std::max(1, TTF_FontLineSkip(font)));
        SDL_FreeSurface(s);
    }
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // A text that cannot be drawn is remembered too, so it is not retried every frame.
    entries_[key] = {t, frame_};
    return t;
}

int TextCache::FittingSize(const std::string& text, int pixelSize, bool bold, int maxWidth) {
    if (text.empty() || pixelSize <= 1 || !HasFont()) return pixelSize;
    const auto key = std::make_tuple(text, pixelSize, bold, maxWidth);
    if (auto it = fits_.find(key); it != fits_.end()) {
        it->second.lastUsed = frame_;
        return it->second.pixelSize;
    }
    TTF_Font* font = bold ? bold_ : regular_;
    auto width = [&](int px) {
        int w = 0, h = 0;
        TTF_SetFontSize(font, px);
        // A failed measurement counts as width 0, which ends the search at the size being tried.
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
    };
    // For example, size 40 measuring 500 wide against a maxWidth of 300 gives 40 * 300 / 500 = 24,
    // then 23 if 24 still measures too wide.
    int px = pixelSize;
    // Width grows about in step with the size: one proportional guess, then single steps for
    // the rounding of the glyphs.
    if (const int w = width(px); w > maxWidth && w > 0) px = std::max(1, pixelSize * std::max(0, maxWidth) / w);
    while (px > 1 && width(px) > maxWidth) --px;
    fits_[key] = {px, frame_};
    return px;
}

int TextCache::FittingBoxSize(const std::string& text, int pixelSize, int floor, bool bold, bool oneLine, SDL_Point box) {
    if (text.empty() || pixelSize <= floor || !HasFont()) return std::max(pixelSize, floor);
    const auto key = std::make_tuple(text, pixelSize, floor, bold, oneLine, box.x, box.y);
    if (auto it = boxFits_.find(key); it != boxFits_.end()) {
        it->second.lastUsed = frame_;
        return it->second.pixelSize;
    }
    TTF_Font* font = bold ? bold_ : regular_;
    auto width = [&](int px) {
        int w = 0, h = 0;
        TTF_SetFontSize(font, px);
        // Unlike in FittingSize, a failed measurement counts as too wide, so the search goes on
        // towards floor.
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : box.x + 1;
    };
    auto fits = [&](int px) {
        if (oneLine) return px <= box.y && width(px) <= box.x;
        TTF_SetFontSize(font, px);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, Uint32(std::max(0, box.x)));
        if (!s) return false;
        const int lines = std::max(1, s->h / std::max(1, TTF_FontLineSkip(font)));
        // Height is counted as font sizes, not as the surface's height: 3 lines at size 20 need a
        // box 60 high, even if line spacing makes the surface taller.
        const bool ok = s->w <= box.x && lines * px <= box.y;
        SDL_FreeSurface(s);
        return ok;
    };
    // Wrapped text gets no proportional guess, as its line count changes with the size: it is
    // rendered afresh at each size tried.
    int px = pixelSize;
    if (oneLine) {
        // As in FittingSize: one proportional guess, then single steps.
        px = std::max(floor, std::min(px, box.y));
        // With size 40 and a box 300 by 30, the height caps px at 30; if that measures 400 wide,
        // 30 * 300 / 400 gives 22.
        if (const int w = width(px); w > box.x && w > 0) px = std::max(floor, px * std::max(0, box.x) / w);
    }
    while (px > floor && !fits(px)) --px;
    boxFits_[key] = {px, frame_};
    return px;
}

// The remembered sizes stay, since they depend on the fonts and not on the renderer.
void TextCache::Clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.text.texture);
    entries_.clear();
}

void TextCache::EndFrame() {
    auto dropUnused = [this](auto& fits) {
        for (auto it = fits.begin(); it != fits.end();) {
            // An entry last used in frame 100 goes at the end of frame 130. Stamps are never ahead
            // of frame_, so the unsigned difference cannot wrap.
            if (frame_ - it->second.lastUsed >= uint64_t(kKeepFrames)) it = fits.erase(it);
            else ++it;
        }
    };
    dropUnused(fits_);
    dropUnused(boxFits_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed >= uint64_t(kKeepFrames)) {
            SDL_DestroyTexture(it->second.text.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Advanced last, so that the ages above are measured from the frame just ended.
    ++frame_;
}

}  // namespace gf
