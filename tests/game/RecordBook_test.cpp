/*
 * Checks that a RecordBook survives the trip to JSON and back, and that reading damaged or
 * unfamiliar content loses as little as possible. FromJson turns a parsed document into runs and
 * milestones; ToJson goes the other way and can be handed the document read earlier, whose unknown
 * entries then appear in the result. The tests work on text in memory and touch no disk.
 */
#include "game/RecordBook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Milestone = RunRecords::Milestone;

TEST(RecordBook, ComesBackFromItsJsonUnchanged) {
    RecordBook book;
    // The largest 32-bit score and a leap day, next to a run with no date. Half a second is exact
    // in binary, so it compares equal after the trip through text.
    book.runs = {{.points = 2147483647, .seconds = 5999, .date = gf::Date{2024, 2, 29}},
                 {.points = 40, .seconds = 0.5f, .date = std::nullopt}};
    book.milestones[std::size_t(Milestone::FirstKill)] = {true, gf::Date{2025, 3, 14}};
    book.milestones[std::size_t(Milestone::FullyLoaded)] = {true, std::nullopt};
    const RecordBook back = RecordBook::FromJson(nlohmann::json::parse(book.ToJson().dump()));
    EXPECT_EQ(back.runs, book.runs);
    for (std::size_t i = 0; i < RunRecords::kMilestoneCount; ++i) {
        EXPECT_EQ(back.milestones[i].earned, book.milestones[i].earned) << RunRecords::Key(Milestone(i));
        EXPECT_EQ(back.milestones[i].on, book.milestones[i].on) << RunRecords::Key(Milestone(i));
    }
}

// A later version's keys, and milestones this one has no name for, survive this one's saves.
TEST(RecordBook, WhatThisGameDoesNotKnowIsKept) {
    const nlohmann::json file = nlohmann::json::parse(R"({
        "runs": [{"points": 10, "seconds": 3, "date": "2025-01-02"}],
        "milestones": {"firstRun": "2025-01-02", "someLaterOne": "2031-05-05"},
        "laterKey": [1, 2]})");
    RecordBook book = RecordBook::FromJson(file);
    book.milestones[std::size_t(Milestone::Ace)] = {true, gf::Date{2025, 1, 3}};
    const nlohmann::json saved = book.ToJson(file);
    EXPECT_EQ(saved["laterKey"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(saved["milestones"]["someLaterOne"], "2031-05-05");
    EXPECT_EQ(saved["milestones"]["firstRun"], "2025-01-02");
    EXPECT_EQ(saved["milestones"]["ace"], "2025-01-03");
    // The run is in both the book and the earlier document, yet must come out once: saved runs
    // replace the old list, they are not appended to it.
    EXPECT_EQ(saved["runs"].size(), 1u);
}

// Hand-edited or damaged entries: each run is taken on its own; what cannot be a run is passed over.
TEST(RecordBook, EveryUsableRunIsTakenAndTheRestPassedOver) {
    // Points must be a whole number from 0 to 2147483647 here, so 50.5 and 3000000000 are refused;
    // 1e300 seconds does not fit a float.
    const RecordBook book = RecordBook::FromJson(nlohmann::json::parse(R"({"runs": [
        {"points": 30, "seconds": 12, "date": "2025-02-30"},
        {"points": 90, "seconds": 40},
        {"points": "90", "seconds": 40},
        {"points": 50.5, "seconds": 40},
        {"points": 3000000000, "seconds": 40},
        {"points": -4, "seconds": 40},
        {"points": 60, "seconds": -1},
        {"points": 60, "seconds": 1e300},
        {"points": 60},
        [60, 40],
        {"points": 70, "seconds": 20, "date": 20250101}],
        "milestones": {"veteran": null, "elite": true, "survivor": "not a day"}})"));
    // The runs come out by falling points, 90, 70, 30, though the file lists 30 first.
    ASSERT_EQ(book.runs.size(), 3u);
    EXPECT_EQ(book.runs[0], (RunRecords::Run{.points = 90, .seconds = 40, .date = std::nullopt}));
    EXPECT_EQ(book.runs[1], (RunRecords::Run{.points = 70, .seconds = 20, .date = std::nullopt}));
    EXPECT_EQ(book.runs[2], (RunRecords::Run{.points = 30, .seconds = 12, .date = std::nullopt}))
        << "a day that does not exist is lost, not the run";
    // Having the key is enough to count as earned; a value that is not a day costs only the day.
    for (Milestone m : {Milestone::Veteran, Milestone::Elite, Milestone::Survivor}) {
        EXPECT_TRUE(book.Has(m)) << RunRecords::Key(m);
        EXPECT_FALSE(book.milestones[std::size_t(m)].on) << RunRecords::Key(m);
    }
    EXPECT_FALSE(book.Has(Milestone::FirstRun));
}

TEST(RecordBook, AnythingButAnObjectGivesAnEmptyBook) {
    for (const char* text : {"[]", "3", "\"runs\"", "null", R"({"runs": {"points": 5}, "milestones": []})"}) {
        const RecordBook book = RecordBook::FromJson(nlohmann::json::parse(text));
        EXPECT_TRUE(book.runs.empty()) << text;
        for (const RecordBook::Earned& m : book.milestones) EXPECT_FALSE(m.earned) << text;
    }
}

}  // namespace
