#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace gf {

/// A line (or lines) of text in the interface.
class TextLabel : public Widget {
public:
    enum class Align { Left, Center, Right };

    TextLabel() { raycastTarget = false; }
    TextLabel(std::string t, float px, Vec2 sz, Align a = Align::Center) : TextLabel() {
        text = std::move(t);
        fontSize = px;
        size = sz;
        align = a;
    }

    void SetText(std::string t) { text = std::move(t); }

    std::string text;
    float fontSize = 48.0f;
    Color color{};
    Align align = Align::Center;
    bool bold = false;
    /// Keeps the text on one line inside its box: a text too wide for it is drawn with a smaller
    /// font rather than wrapped (a count that grows, say).
    bool shrinkToFit = false;
};

}  // namespace gf
