#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gf {

/// Longest text Printable keeps by default, in bytes of its result.
inline constexpr std::size_t kPrintableBytes = 1024;

/// `text` made safe for the state dump (valid UTF-8) and for a terminal (one line, no control
/// characters): backslash, tab, line breaks and other control characters become escapes
/// (\\, \t, \n, \r, \xHH, \u0085), as does each byte that is not part of valid UTF-8 (\xHH).
/// A result that would pass `maxBytes` is cut there and ends in "... (N bytes)", N being the
/// length of `text`. Printable text passes unchanged.
std::string Printable(std::string_view text, std::size_t maxBytes = kPrintableBytes);

}  // namespace gf
