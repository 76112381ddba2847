#pragma once

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/RunRecords.h"

/// What the records file holds: the table of the best runs and the milestones earned, each with
/// the day it was earned.
struct RecordBook {
    /// Best first, at most RunRecords::kTableSize.
    std::vector<RunRecords::Run> runs;

    struct Earned {
        bool earned = false;
        std::optional<gf::Date> on;  ///< none for one whose day was lost
    };
    /// By milestone, in RunRecords::Milestone's order.
    std::array<Earned, RunRecords::kMilestoneCount> milestones{};

    bool Has(RunRecords::Milestone m) const { return milestones[std::size_t(m)].earned; }

    /// The book written over `document`, so what this game does not know (a later version's keys,
    /// milestones it has no name for) is kept.
    nlohmann::json ToJson(nlohmann::json document = nlohmann::json::object()) const;
    /// The book of a JSON object: each run with points and seconds of the right kind is taken (and
    /// the table tidied), each milestone key present counts as earned; anything else is passed
    /// over. A value that is not an object gives an empty book.
    static RecordBook FromJson(const nlohmann::json& document);
};
