#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace gf {

/// Many small pictures packed into one, each drawn at its own place, unturned, one pixel to a
/// field unit: a star field kept as the list of its stars instead of a mostly empty picture the
/// size of the field, a small fraction of the memory and of the pixels to upload.
struct StampSheet {
    struct Stamp {
        Vec2 at{};  ///< its lower left corner, field units from the sheet's origin (y up)
        int x = 0, y = 0, width = 0, height = 0;  ///< its pixels in the picture (y down)
        bool operator==(const Stamp&) const = default;
    };
    std::shared_ptr<const Image> picture;
    std::vector<Stamp> stamps;
    /// The layer the stamps were placed on, from the origin. Stamps may reach past its sides
    /// (the layer beside it carries them on, as their copies would) but are cut at its top and
    /// bottom, as a picture of that size would be.
    Vec2 size{};
};

using StampSheetPtr = std::shared_ptr<const StampSheet>;

}  // namespace gf
