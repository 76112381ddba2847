#include "menus/RunResults.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameManager.h"
#include "game/NumberText.h"
#include "game/PlayerRecords.h"
#include "game/RecordsText.h"
#include "game/ScoringRules.h"
#include "game/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

int64_t RunResults::TotalExperience(int32_t level, int32_t experience) {
    // Leaving level L costs 1024 L²: the levels below `level` cost 1024 times the sum of squares.
    // No level is left past the top one, so a foreign profile's higher level counts as the top:
    // the sum stays in range, and a run's gain is still the difference of two totals.
    const int64_t below = std::clamp<int64_t>(int64_t(level) - 1, 0, ScoringRules::MaxLevel);
    return 1024 * (below * (below + 1) * (2 * below + 1) / 6) + experience;
}

void RunResults::BeforeBooking(const GameManager& gm) {
    if (booked_) return;
    booked_ = true;
    pointRecord_ = gm.pointRecord;
    timeRecord_ = gm.timeRecord;
    level_ = gm.level;
    experience_ = TotalExperience(gm.level, gm.experience);
}

void RunResults::AfterBooking(const GameManager& gm) {
    pointsTxt->SetText(std::to_string(gm.gamePoints));
    timeTxt->SetText(NumberText::MinutesSeconds(gm.timeOfGame));
    // A record is only ever replaced when beaten, so a changed record is one this run beat.
    pointsRecordMark->SetActive(gm.pointRecord != pointRecord_);
    // A not-a-number record is unequal even to itself, and no run ever beats it.
    timeRecordMark->SetActive(!std::isnan(gm.timeRecord) && gm.timeRecord != timeRecord_);
    experienceTxt->SetText(NumberText::Gain(TotalExperience(gm.level, gm.experience) - experience_));
    levelUpTxt->object().SetActive(gm.level > level_);
    levelUpTxt->SetText(Strings::Format(TextId::LevelUpNow, {std::to_string(gm.level)}));
    const PlayerRecords::Booking& booking = gm.playerRecords->LastBooking();
    entryTxt->object().SetActive(booking.immortal || booking.place);
    if (booking.immortal) {
        entryTxt->SetText(std::string(Strings::Get(TextId::ImmortalRun)));
        entryTxt->color = immortalColor;
    } else if (booking.place) {
        entryTxt->SetText(recordsText::NewEntry(*booking.place));
        entryTxt->color = entryColor;
    }
}
