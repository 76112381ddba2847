/*
 * Puts off drawing a picture until its pixels are first needed: copies share one Lazy that draws
 * once, and Own gives a copy separate pixels before they are changed.
 */
#include "platform/render/Image.h"

#include <utility>

#include "platform/core/Check.h"

namespace gf {

Image Image::Later(int w, int h, std::function<Image()> draw) {
    Image image;
    image.width = w;
    image.height = h;
    image.later_ = std::make_shared<Lazy>(std::move(draw));
    return image;
}

void Image::Lazy::Draw(int w, int h) {
    std::call_once(once_, [&] {
        Image drawn = draw_();
        draw_ = nullptr;  // whatever the drawing held goes with it
        if (GF_CHECK(drawn.width == w && drawn.height == h, "RENDER: a picture promised at %d x %d was drawn at %d x %d", w,
                     h, drawn.width, drawn.height))
            pixels_ = std::move(drawn.Pixels());
        else
            pixels_.assign(size_t(w) * size_t(h), 0);
        // Set last, so a thread that reads true and skips call_once also sees the finished pixels.
        drawn_.store(true, std::memory_order_release);
    });
}

void Image::Own() {
    pixels_ = later_->Drawn(width, height);
    later_.reset();
}

}  // namespace gf
