/*
 * Flips the listed interface parts whenever the player's setting differs from the side shown.
 * Mirroring twice restores the start, so the same pass serves both directions.
 */
#include "scene/components/LeftHandedLayout.h"

#include <utility>

#include "game/PlayerSettings.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Widget.h"

namespace {

using gf::Anchor;
using gf::TextLabel;

// Lists a parent before its children, an order Mirror depends on.
void Collect(gf::SceneObject& o, std::vector<gf::SceneObject*>& out) {
    out.push_back(&o);
    for (gf::SceneObject* child : o.Children()) Collect(*child, out);
}

Anchor::X Mirrored(Anchor::X x) {
    return x == Anchor::X::Left ? Anchor::X::Right : x == Anchor::X::Right ? Anchor::X::Left : x;
}

TextLabel::Align Mirrored(TextLabel::Align a) {
    return a == TextLabel::Align::Left ? TextLabel::Align::Right : a == TextLabel::Align::Right ? TextLabel::Align::Left : a;
}

}  // namespace

void LeftHandedLayout::OnFrame() {
    if (settings->values.leftHanded != leftHanded_) Mirror();
}

void LeftHandedLayout::Mirror() {
    leftHanded_ = !leftHanded_;
    std::vector<gf::SceneObject*> objects;
    // A part must not be listed twice or inside another listed part: its anchor and alignment
    // would be swapped twice and end unchanged.
    for (gf::SceneObject* part : parts) Collect(*part, objects);
    // Every target is taken before anything moves: a parent's move carries its children along.
    std::vector<gf::Vec3> targets;
    for (const gf::SceneObject* o : objects) {
        const gf::Vec3 p = o->Position();
        targets.push_back({gf::Camera::kFieldWidth - p.x, p.y, p.z});
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        // A child dragged along by its parent's move comes later in the list and is then put on
        // its own target.
        objects[i]->SetPosition(targets[i]);
        for (const auto& c : objects[i]->Components()) {
            if (auto* w = dynamic_cast<gf::Widget*>(c.get())) w->anchor.x = Mirrored(w->anchor.x);
            if (auto* label = dynamic_cast<TextLabel*>(c.get())) label->align = Mirrored(label->align);
        }
    }
}
