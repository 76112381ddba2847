#include "platform/core/Worker.h"

#include <algorithm>
#include <thread>

namespace gf {

bool Worker::Threaded() {
    // The one place the build's threads are asked about: a wasm build without them has a
    // std::thread that cannot start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

unsigned Worker::Cores() { return Threaded() ? std::max(1u, std::thread::hardware_concurrency()) : 1; }

}  // namespace gf
