/*
 * Plays queued milestone notices one at a time, fading the front one by its age, and passes the
 * queue across a scene reload through a static list.
 */
#include "menus/MilestoneNotice.h"

#include <algorithm>
#include <utility>

#include "game/RecordsText.h"
#include "game/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/TextLabel.h"

std::deque<RunRecords::Milestone> MilestoneNotice::carried_;

void MilestoneNotice::OnCreate() {
    notice->object().SetActive(false);
    // Emptying the static list here keeps the same notices from being taken over again at a later
    // creation.
    waiting_ = std::exchange(carried_, {});
}

void MilestoneNotice::Show(RunRecords::Milestone milestone) { waiting_.push_back(milestone); }

void MilestoneNotice::OnFrame() {
    const bool held = std::any_of(waitWhile.begin(), waitWhile.end(),
                                  [](const gf::SceneObject* o) { return o->ActiveInHierarchy(); });
    notice->object().SetActive(!waiting_.empty() && !held);
    if (waiting_.empty() || held) return;

    nameTxt->SetText(std::string(Strings::Get(recordsText::Milestone(waiting_.front()).name)));
    const float shown = age_;
    const float total = 2 * fadeSeconds + showSeconds;
    const float fade = std::max(fadeSeconds, 1e-3f);
    // With the default times the total is 3 s: at 0.15 s and again at 2.85 s the alpha is 0.5.
    notice->alpha = std::clamp(std::min(shown, total - shown) / fade, 0.0f, 1.0f);
    age_ += gf::Time::RealDelta();
    if (age_ < total) return;
    waiting_.pop_front();
    age_ = 0;
}
