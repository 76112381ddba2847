// Feeds arbitrary text to the input script's parser. Besides the sanitizers' checks it asserts
// that a refused script always names its line and says why, and that an accepted one reads back
// from the lines a recording writes as the same events, numbers to the bit, as a replay needs.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

namespace {

bool Same(const InputScript::Event& a, const InputScript::Event& b) {
    return a.frame == b.frame && a.kind == b.kind && a.touch.fingerId == b.touch.fingerId &&
           a.touch.phase == b.touch.phase &&
           std::bit_cast<std::uint32_t>(a.touch.position.x) == std::bit_cast<std::uint32_t>(b.touch.position.x) &&
           std::bit_cast<std::uint32_t>(a.touch.position.y) == std::bit_cast<std::uint32_t>(b.touch.position.y) &&
           a.control == b.control && a.on == b.on &&
           std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value) &&
           std::bit_cast<std::uint64_t>(a.seconds) == std::bit_cast<std::uint64_t>(b.seconds) && a.size == b.size &&
           a.date == b.date;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    InputScript::Error error;
    const auto script = InputScript::Parse(text, error);
    if (!script) {
        if (error.line < 1 || error.message.empty()) std::abort();
        return 0;
    }
    std::string lines;
    for (const InputScript::Event& e : script->Events()) lines += InputScript::Line(e) + "\n";
    InputScript::Error again;
    const auto reread = InputScript::Parse(lines, again);
    if (!reread || reread->Events().size() != script->Events().size()) std::abort();
    for (std::size_t i = 0; i < script->Events().size(); ++i)
        if (!Same(script->Events()[i], reread->Events()[i])) std::abort();
    // Every event lies on a frame before the last one's number plus one.
    const std::uint64_t last = script->Events().empty() ? 0 : script->Events().back().frame;
    if (last < UINT64_MAX && !script->CheckFrames(last + 1, again)) std::abort();
    return 0;
}
