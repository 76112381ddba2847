#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/StandInAdNetwork.h"
#include "platform/core/Math.h"

/// The command line, as parsed.
struct Options {
    bool headless = false;
    uint64_t frames = 0;  // 0: run until quit (a window) — headless needs a count
    uint64_t seed = 0;
    std::string dataDir;
    std::string inputFile;
    std::string dumpState;  // file, or "-" for standard output
    std::string screenshot;
    std::string printProfile;
    /// The screen's size in pixels (headless) or the window's at start; zero: the backend's own.
    gf::Vec2 screen{};
    /// What the stand-in ad network's ads do.
    gf::StandInAdNetwork::Outcome ads = gf::StandInAdNetwork::Outcome::Reward;
    std::string record;  // the window's input, written as a script a headless run replays
    /// The device's preferred languages in its place, most wanted first; empty: the device's own.
    std::vector<std::string> languages;
};

/// Parses argv. Returns -1 to go on and run, or the exit code to stop with (0 after --help,
/// 2 for a bad command line, with the reason on standard error).
int ParseCommandLine(int argc, char** argv, Options& options);
