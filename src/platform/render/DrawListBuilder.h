#pragma once

// Engine-internal: owned by the frame loop.

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace gf {

class Camera;
class Scene;

/// Reads a scene into its draw list, once a frame: the enabled sprite, line, particle and stamp
/// renderers of active objects sorted into the world (the backdrop's sprites and stamps into the
/// backdrop, repeated to cover the camera's whole screen), then the interface's images, labels
/// and sliders in creation order, each where its anchor puts it, with its group alpha and its
/// control's pressed or switched-off look folded in. What cannot show (fully transparent, empty,
/// no size) is left out.
class DrawListBuilder {
public:
    /// Rebuilds the list from the scene as it stands, for the screen `camera` shows, and returns
    /// it; the world and the backdrop moved by the camera's world shift (a shake; the interface
    /// stays). Every label's font is `textScale` times its own size.
    const DrawList& Build(const Scene& scene, const Camera& camera, float textScale = 1);
    /// The list of the last Build.
    const DrawList& List() const { return list_; }

private:
    struct Order {
        int sortingOrder;
        uint32_t read;  // position in the scene's order
        bool backdrop;
    };

    DrawList list_;
    // Kept between frames to spare the allocations: the world and the backdrop as read, and
    // their order.
    std::vector<DrawList::Item> read_;
    std::vector<Order> order_;
};

}  // namespace gf
