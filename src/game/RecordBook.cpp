/*
 * Turns a record book into JSON and back. Reading is lenient: a run that fails its checks is
 * dropped alone, and the rest are tidied into a valid table. Writing lays the book over a given
 * document, so keys it does not use survive. Both directions take milestone names from
 * RunRecords::Key, which keeps them matched.
 */
#include "game/RecordBook.h"

#include <cmath>
#include <limits>

namespace {

using Milestone = RunRecords::Milestone;

// A null, which ToJson writes for a lost day, is not a string and so comes back as no date.
std::optional<gf::Date> DateOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return gf::Date::FromIso(value.get_ref<const std::string&>());
}

std::optional<RunRecords::Run> RunOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto points = entry.find("points");
    const auto seconds = entry.find("seconds");
    if (points == entry.end() || !points->is_number_integer() || seconds == entry.end() || !seconds->is_number())
        return std::nullopt;
    // Read at 64 bits so that a number too large for the table is seen and refused; cut straight
    // to 32 bits, 4294967297 would pass as 1.
    const auto p = points->get<std::int64_t>();
    const double s = seconds->get<double>();
    if (p < 0 || p > std::numeric_limits<std::int32_t>::max() || !std::isfinite(s) || s < 0 ||
        s > std::numeric_limits<float>::max())
        return std::nullopt;
    RunRecords::Run run{.points = std::int32_t(p), .seconds = float(s), .date = std::nullopt};
    // A date that cannot be read costs the run only its day, not its place.
    if (const auto date = entry.find("date"); date != entry.end()) run.date = DateOf(*date);
    return run;
}

}  // namespace

nlohmann::json RecordBook::ToJson(nlohmann::json document) const {
    if (!document.is_object()) document = nlohmann::json::object();
    nlohmann::json table = nlohmann::json::array();
    for (const RunRecords::Run& run : runs) {
        nlohmann::json entry = {{"points", run.points}, {"seconds", run.seconds}};
        entry["date"] = run.date ? nlohmann::json(run.date->IsoText()) : nlohmann::json();
        table.push_back(std::move(entry));
    }
    // The runs are replaced whole, while the milestones below are merged key by key.
    document["runs"] = std::move(table);
    // Indexing adds a null when the key is absent, which the next check turns into an object.
    nlohmann::json& earned = document["milestones"];
    if (!earned.is_object()) earned = nlohmann::json::object();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const Earned& m = milestones[i];
        const char* key = RunRecords::Key(Milestone(i));
        // A key is never dropped: an earned milestone stays earned, whatever this copy thinks.
        if (m.earned) earned[key] = m.on ? nlohmann::json(m.on->IsoText()) : nlohmann::json();
    }
    return document;
}

RecordBook RecordBook::FromJson(const nlohmann::json& document) {
    RecordBook book;
    if (!document.is_object()) return book;
    if (const auto runs = document.find("runs"); runs != document.end() && runs->is_array())
        for (const nlohmann::json& entry : *runs)
            if (const auto run = RunOf(entry)) book.runs.push_back(*run);
    RunRecords::Tidy(book.runs);
    if (const auto earned = document.find("milestones"); earned != document.end() && earned->is_object())
        for (std::size_t i = 0; i < book.milestones.size(); ++i)
            if (const auto m = earned->find(RunRecords::Key(Milestone(i))); m != earned->end())
                book.milestones[i] = {true, DateOf(*m)};
    return book;
}
