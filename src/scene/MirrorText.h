#pragma once

#include "platform/scene/Component.h"

namespace gf {
class TextLabel;
}

/// Shows another label's text in the label on its object, every frame while active: a view
/// that covers the main menu repeats one of its figures.
class MirrorText : public gf::Component {
public:
    const gf::TextLabel* source = nullptr;

    void OnFrame() override;
};
