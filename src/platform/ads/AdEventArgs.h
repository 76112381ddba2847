#pragma once

#include <string>

namespace gf {

/// The argument of the ad events that carry nothing (loaded, opening, closed).
struct AdEventArgs {};

/// Why an ad could not be loaded or shown, in the network's own words.
struct AdError {
    std::string message;
};

/// What a fully watched ad pays, as the network states it.
struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace gf
