#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace gf {

/// Pointer down and up on the interface element of its object (a held button, say).
class PointerEvents : public Component {
public:
    void OnDown(std::function<void()> f) { down_.push_back(std::move(f)); }
    void OnUp(std::function<void()> f) { up_.push_back(std::move(f)); }
    void FireDown() {
        for (auto& f : down_) f();
    }
    void FireUp() {
        for (auto& f : up_) f();
    }

private:
    std::vector<std::function<void()>> down_, up_;
};

}  // namespace gf
