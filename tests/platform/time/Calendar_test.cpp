/*
 * Checks two things about days: that ISO text is read strictly and written back unchanged, and
 * which day the engine calls today. The text cases sit in one table and run through a single
 * parameterised test, where an empty optional means the text must be refused. The day cases load
 * an empty scene and step frames, because a date can arrive with a frame's input and then replaces
 * the fixed headless day.
 */
#include "platform/time/Calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"

namespace {

using gf::Date;

struct IsoCase {
    const char* name;
    const char* text;
    std::optional<Date> date;
};

class IsoDate : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoDate, ReadsOnlyADayThatExists) {
    const IsoCase& c = GetParam();
    // Both sides are optionals, so a refused text passes only when the table holds nullopt, and a
    // date read by mistake fails.
    EXPECT_EQ(Date::FromIso(c.text), c.date);
    if (c.date) {
        EXPECT_EQ(c.date->IsoText(), c.text) << "and writes it back the same";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IsoDate,
    testing::Values(IsoCase{"PlainDay", "2025-03-14", Date{2025, 3, 14}},
                    IsoCase{"LeapDay", "2024-02-29", Date{2024, 2, 29}},
                    IsoCase{"LeapDayOfACentury", "2000-02-29", Date{2000, 2, 29}},
                    IsoCase{"NoLeapDayInAPlainCentury", "1900-02-29", std::nullopt},
                    IsoCase{"NoLeapDayInAPlainYear", "2025-02-29", std::nullopt},
                    IsoCase{"LastDayOfTheYear", "9999-12-31", Date{9999, 12, 31}},
                    IsoCase{"YearNought", "0000-01-01", std::nullopt},
                    IsoCase{"MonthThirteen", "2025-13-01", std::nullopt},
                    IsoCase{"DayNought", "2025-01-00", std::nullopt},
                    IsoCase{"ThirtyFirstOfApril", "2025-04-31", std::nullopt},
                    IsoCase{"ShortMonth", "2025-3-14", std::nullopt},
                    IsoCase{"SignInside", "2025--3-14", std::nullopt},
                    IsoCase{"PlusInside", "2025-+3-14", std::nullopt},
                    IsoCase{"Slashes", "2025/03/14", std::nullopt},
                    IsoCase{"TrailingText", "2025-03-14T10", std::nullopt},
                    IsoCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class CalendarTest : public EngineFixture {
protected:
    CalendarTest() { Load([](gf::Scene&) {}); }
};

TEST_F(CalendarTest, HeadlessTheDayIsAlwaysTheSame) {
    Step();
    EXPECT_EQ(gf::Calendar::Today(), gf::Calendar::kHeadlessDay);
}

TEST_F(CalendarTest, AReplaysDayStandsInForTheBackends) {
    SetInput([](uint64_t frame, gf::InputFrame& in) {
        // Frames count from 0, so the two steps below run frames 0 and 1 without a date, and the
        // third step is frame 2, the first to carry one.
        if (frame >= 2) in.date = Date{2025, 3, 14};
    });
    Step(2);
    EXPECT_EQ(gf::Calendar::Today(), gf::Calendar::kHeadlessDay);
    Step();
    // The extra parentheses keep the macro from splitting the braced date at its commas.
    EXPECT_EQ(gf::Calendar::Today(), (Date{2025, 3, 14}));
}

}  // namespace
