#pragma once

#include "app/Options.h"

/// Runs the program for parsed options; returns the exit code (0 done, 1 a file could not be
/// read or written, the profile's included, 2 a bad input script).
int RunApp(const Options& options);
