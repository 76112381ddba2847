/*
 * Prints the message first, then the file and line, and aborts, so control does not go back to the
 * caller.
 */
#include "platform/core/Check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace gf::detail {

void CheckFailed(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, "\n  (check failed at %s:%d)\n", file, line);
    std::abort();
}

}  // namespace gf::detail
