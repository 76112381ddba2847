#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/RunRecords.h"
#include "game/Strings.h"
#include "platform/time/Calendar.h"

/// How the records and the milestones put their texts together from the strings table.
namespace recordsText {

/// Beside a milestone earned, and one still to earn: a star, filled or hollow.
inline constexpr const char* kEarnedMark = "\u2605";
inline constexpr const char* kOpenMark = "\u2606";

/// The run-results view's line for a run that entered the table at `place` (from 0).
std::string NewEntry(std::size_t place);
/// A run's place in the table as its row shows it, from 0: "1." for the best.
std::string Place(std::size_t place);
/// A day in the current language's short form: "14 Mar 2025", "14 mar 2025", "14. Mär 2025";
/// a run whose day was lost shows a dash.
std::string DateText(const std::optional<gf::Date>& date);

/// A milestone's name and what earns it, with the numbers its goal names.
struct MilestoneText {
    TextId name;
    TextId goal;
    std::vector<std::string> goalArgs;
};
MilestoneText Milestone(RunRecords::Milestone milestone);

}  // namespace recordsText
