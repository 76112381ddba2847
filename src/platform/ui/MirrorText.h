#pragma once

#include "platform/scene/Component.h"

namespace gf {

class TextLabel;

/// Shows another label's text in the label on its object, every frame while active: a view
/// that covers another repeats one of its figures.
class MirrorText : public Component {
public:
    const TextLabel* source = nullptr;

    void OnFrame() override;
};

}  // namespace gf
