#pragma once

// Engine-internal: the window's handling of the signals that ask a program to end.

namespace gf {

/// While one lives, SIGHUP (a closed terminal, a logout), SIGINT, SIGQUIT and SIGTERM are caught
/// as a request to quit, read once a frame, so the game closes as its window's close button
/// closes it instead of ending on the spot with the player's latest change unsaved. Each signal
/// is caught once: a second one ends the program at once, as it would have without this. One at
/// a time; the handlers before it come back when it goes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// The signal caught since the last call, or 0.
    static int Take();
    /// "SIGHUP" and the like, for the log.
    static const char* Name(int signal);
};

}  // namespace gf
