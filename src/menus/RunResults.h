#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class SceneObject;
class TextLabel;
}  // namespace gf
class GameManager;

/// The game-over view's account of the run: its points and its time, "NEW RECORD" beside each
/// record it beat, the experience it earned, the new level when it raised one, and its place in
/// the player's best runs when it took one (or that it was a test run, kept out). The manager
/// tells it before and after it books the run; a run continued by an extra life is booked again,
/// and the account then covers the whole run.
class RunResults : public gf::Component {
public:
    gf::TextLabel* pointsTxt = nullptr;
    gf::TextLabel* timeTxt = nullptr;
    gf::TextLabel* experienceTxt = nullptr;
    gf::TextLabel* levelUpTxt = nullptr;
    /// Shown beside a record the run beat.
    gf::SceneObject* pointsRecordMark = nullptr;
    gf::SceneObject* timeRecordMark = nullptr;
    /// The run's new place in the best runs, or the word that it was played immortal.
    gf::TextLabel* entryTxt = nullptr;
    gf::Color entryColor{};
    gf::Color immortalColor{};

    /// Every field above as the player sees it, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("pointsTxt", pointsTxt, gf::view::ShownText{});
        v("timeTxt", timeTxt, gf::view::ShownText{});
        v("experienceTxt", experienceTxt, gf::view::ShownText{});
        v("levelUpTxt", levelUpTxt, gf::view::ShownText{});
        v("pointsRecordMark", pointsRecordMark, gf::view::Shown{});
        v("timeRecordMark", timeRecordMark, gf::view::Shown{});
        v("entryTxt", entryTxt, gf::view::ShownText{});
    }

    /// The records, level and experience as the run found them (kept from its first booking).
    void BeforeBooking(const GameManager& gm);
    /// Fills the view from the booked run, its records' booking included.
    void AfterBooking(const GameManager& gm);

    /// The experience a profile holds in all, the levels it paid for included (a level past the
    /// top counts as the top).
    static int64_t TotalExperience(int32_t level, int32_t experience);

private:
    bool booked_ = false;
    int32_t pointRecord_ = 0;
    float timeRecord_ = 0;
    int32_t level_ = 0;
    int64_t experience_ = 0;
};
