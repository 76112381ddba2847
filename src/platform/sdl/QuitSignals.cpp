#include "platform/sdl/QuitSignals.h"

#include <array>
#include <csignal>

namespace gf {

namespace {

constexpr std::array kSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// All a handler may safely do is set a flag of this type.
volatile std::sig_atomic_t gCaught = 0;
std::array<struct sigaction, kSignals.size()> gBefore{};

extern "C" void Catch(int signal) { gCaught = signal; }

}  // namespace

QuitSignals::QuitSignals() {
    gCaught = 0;
    struct sigaction action {};
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    // Caught once; SA_RESTART spares the window's own calls an EINTR they do not expect.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &gBefore[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &gBefore[i], nullptr);
}

int QuitSignals::Take() {
    const int caught = gCaught;
    gCaught = 0;
    return caught;
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
        case SIGQUIT: return "SIGQUIT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace gf
