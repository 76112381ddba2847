#pragma once

#include <string>

/// `--print-profile FILE`: prints the profile's members as one JSON object on standard
/// output. Returns 0, or 1 with the reason on standard error when the file is unreadable.
int PrintProfile(const std::string& path);
