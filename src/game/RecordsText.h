#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/RunRecords.h"
#include "platform/time/Calendar.h"

/// Every text the records and the milestones show the player, in one place.
namespace recordsText {

inline constexpr const char* kRecordsButton = "RECORDS";
inline constexpr const char* kTitle = "RECORDS";
inline constexpr const char* kBestRuns = "BEST RUNS";
inline constexpr const char* kPointsHeader = "POINTS";
inline constexpr const char* kTimeHeader = "TIME";
inline constexpr const char* kDateHeader = "DATE";
inline constexpr const char* kNoRuns = "Your ten best runs will stand here.";
inline constexpr const char* kMilestones = "MILESTONES";
/// Beside a milestone earned, and one still to earn: a star, filled or hollow.
inline constexpr const char* kEarnedMark = "\u2605";
inline constexpr const char* kOpenMark = "\u2606";
/// Over a milestone's name as it is earned.
inline constexpr const char* kNoticeCaption = "MILESTONE";
/// The run-results view's line for a run played with the immortality test switch on.
inline constexpr const char* kImmortalRun = "TEST RUN: IMMORTAL, NOT KEPT IN THE RECORDS";

/// The run-results view's line for a run that entered the table at `place` (from 0).
std::string NewEntry(std::size_t place);
/// A run's place in the table as its row shows it, from 0: "1." for the best.
std::string Place(std::size_t place);
/// A day as the records show it: "14 Mar 2025"; a run whose day was lost shows a dash.
std::string DateText(const std::optional<gf::Date>& date);

/// A milestone's name and what earns it.
struct MilestoneText {
    std::string name;
    std::string goal;
};
MilestoneText Milestone(RunRecords::Milestone milestone);

}  // namespace recordsText
