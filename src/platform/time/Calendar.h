#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gf {

/// A day of the calendar as the player's device counts it: its local date.
struct Date {
    int year = 2000;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31

    friend bool operator==(const Date&, const Date&) = default;
    /// Whether it names a day that exists, in the years 1 to 9999.
    bool Valid() const;
    /// "YYYY-MM-DD", the form files and scripts keep it in.
    std::string IsoText() const;
    /// The day of a "YYYY-MM-DD" text; none for anything else, a day that does not exist included.
    static std::optional<Date> FromIso(std::string_view text);
};

/// Today's date, sampled once a frame with the input: the device's local day in a window, a fixed
/// day headless (so a headless run is the same whenever it runs), or the day an input script gives.
class Calendar {
public:
    /// The day a headless run reads unless its script gives one.
    static constexpr Date kHeadlessDay{2000, 1, 1};

    static Date Today();
};

}  // namespace gf
