#pragma once

namespace gf::detail {

/// Prints the formatted message and where the check stands to standard error, then aborts.
[[noreturn]] [[gnu::format(printf, 3, 4)]] void CheckFailed(const char* file, int line, const char* format, ...);

}  // namespace gf::detail

/// Checks the engine's use by code: `GF_CHECK(condition, "MODULE: printf-style message", ...)`
/// is true when the condition holds. In a debug build a failed check prints the message and
/// aborts, so the misuse is found where it happens; in release it is false and the caller
/// returns safely: `if (!GF_CHECK(ok, "PHYSICS: ...")) return;`.
/// @warning Never for outside input (files, the command line, input scripts): those get a
/// clear message and a fallback.
#ifdef NDEBUG
#define GF_CHECK(condition, ...) (static_cast<bool>(condition))
#else
#define GF_CHECK(condition, ...) \
    (static_cast<bool>(condition) || (::gf::detail::CheckFailed(__FILE__, __LINE__, __VA_ARGS__), false))
#endif
