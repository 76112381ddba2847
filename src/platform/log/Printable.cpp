/*
 * Turns text into a printable form piece by piece: each step takes one character, or one byte of
 * broken UTF-8, and appends it as it is or as an escape.
 */
#include "platform/log/Printable.h"

#include <cstdint>
#include <cstdio>

namespace gf {

namespace {

/// The length of the valid UTF-8 sequence at the front of `text`, or 0 (overlong forms,
/// surrogates and code points past U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none of
    // them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C2 85 starts as 2 and becomes 0x85.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // The smallest code that needs each length, indexed by length: E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string Escape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto c = static_cast<unsigned char>(rest[0]);
        std::string piece;
        std::size_t used = 1;
        char32_t code = 0;
        if (c == '\\') piece = "\\\\";
        else if (c == '\t') piece = "\\t";
        else if (c == '\n') piece = "\\n";
        else if (c == '\r') piece = "\\r";
        else if (c < 0x20 || c == 0x7F) piece = Escape("\\x%02X", c);
        else if (c < 0x80) piece = rest.substr(0, 1);
        else if ((used = Utf8Length(rest, code)) == 0) piece = Escape("\\x%02X", c), used = 1;
        else if (code < 0xA0) piece = Escape("\\u%04X", unsigned(code));  // C1 controls: a terminal obeys them
        else piece = rest.substr(0, used);
        // Checked before appending, so a cut never splits an escape or a UTF-8 sequence; the
        // closing note comes on top of the limit.
        if (out.size() + piece.size() > maxBytes) {
            out += "... (" + std::to_string(text.size()) + " bytes)";
            return out;
        }
        out += piece;
        at += used;
    }
    return out;
}

}  // namespace gf
