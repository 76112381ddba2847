#pragma once

#include <string>

/// How the game writes its numbers into labels.
class NumberText {
public:
    NumberText() = delete;

    /// The "00" number format: a whole number with at least two digits. The value is truncated like
    /// every other float-to-integer step of the game; printed as a float, values that no int can hold
    /// (a foreign profile's record) stay well defined. What is no count of time at all, a negative or
    /// not-a-number value (a broken profile's record), shows as "00".
    static std::string TwoDigits(double value);
    /// Whole seconds as minutes and seconds, "MM:SS", each part as TwoDigits writes it.
    static std::string MinutesSeconds(double seconds);
    /// A gain as a popup or a result shows it: "+" and the plain decimal amount.
    static std::string Gain(long long amount);
    /// A measure the player reads (seconds, a percentage): rounded to two decimals, without
    /// trailing zeros, so 5.77f reads "5.77", 0.5f "0.5" and 12 "12".
    static std::string Short(double value);
};
