#pragma once

#include "platform/scene/Component.h"

namespace gf {

/// Multiplies the alpha of every interface element on its object and below it.
class GroupAlpha : public Component {
public:
    GroupAlpha() = default;
    explicit GroupAlpha(float a) : alpha(a) {}
    float alpha = 1.0f;
};

}  // namespace gf
