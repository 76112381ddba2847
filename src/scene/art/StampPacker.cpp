#include "scene/art/StampPacker.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace art {

namespace {

// Width of the sheet's picture unless a stamp is wider; star stamps are a few dozen pixels.
constexpr int kSheetWidth = 512;
// Transparent pixels between stamps, so smooth scaling of the sheet never blends neighbours.
constexpr int kGap = 1;

}  // namespace

void StampPacker::Keep(const gf::Image& canvas, int x, int y) {
    int minX = canvas.width, minY = canvas.height, maxX = -1, maxY = -1;
    for (int cy = 0; cy < canvas.height; ++cy)
        for (int cx = 0; cx < canvas.width; ++cx)
            if (gf::Image::Alpha(canvas.At(cx, cy)) != 0) {
                minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                minY = std::min(minY, cy), maxY = std::max(maxY, cy);
            }
    if (maxX < 0) return;
    gf::Image image(maxX - minX + 1, maxY - minY + 1);
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) image.At(px, py) = canvas.At(minX + px, minY + py);
    pieces_.push_back({std::move(image), x + minX, y + minY});
}

gf::StampSheet StampPacker::Pack() const {
    // Shelves of stamps, tallest first, so little of the picture is left empty.
    std::vector<size_t> order(pieces_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pieces_[a].image.height > pieces_[b].image.height; });
    int width = kSheetWidth;
    for (const Piece& p : pieces_) width = std::max(width, p.image.width + 2 * kGap);
    gf::StampSheet sheet;
    sheet.size = {float(fieldWidth_), float(fieldHeight_)};
    sheet.stamps.resize(pieces_.size());
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        const gf::Image& image = pieces_[i].image;
        if (x + image.width + kGap > width) x = kGap, y += shelf + kGap, shelf = 0;
        const Piece& p = pieces_[i];
        sheet.stamps[i] = {{float(p.x), float(fieldHeight_ - p.y - image.height)}, x, y, image.width, image.height};
        x += image.width + kGap;
        shelf = std::max(shelf, image.height);
    }
    gf::Image picture(width, y + shelf + kGap);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const gf::StampSheet::Stamp& s = sheet.stamps[i];
        for (int py = 0; py < s.height; ++py)
            for (int px = 0; px < s.width; ++px) picture.At(s.x + px, s.y + py) = pieces_[i].image.At(px, py);
    }
    sheet.picture = std::make_shared<const gf::Image>(std::move(picture));
    return sheet;
}

}  // namespace art
