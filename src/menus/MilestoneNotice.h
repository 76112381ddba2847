#pragma once

#include <deque>
#include <vector>

#include "game/RunRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class GroupAlpha;
class SceneObject;
class TextLabel;
}  // namespace gf

/// The short notice of a milestone earned: its name on a small panel that fades in, stays a
/// moment and fades out, in real time (it shows on the frozen menus too). Several earned at once
/// come one after another. While a view it would stand over is up (the pause view, the settings,
/// the records), the notice waits.
class MilestoneNotice : public gf::Component {
public:
    /// The panel with its fade, a child of this component's object.
    gf::GroupAlpha* notice = nullptr;
    gf::TextLabel* nameTxt = nullptr;
    /// While any of these is shown, the notice waits, hidden, where it stood.
    std::vector<gf::SceneObject*> waitWhile;
    /// Real seconds to fade in or out, and to stay in full between.
    float fadeSeconds = 0.3f;
    float showSeconds = 2.4f;

    /// What the player sees of it, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("notice", notice);
        v("nameTxt", nameTxt, gf::view::ShownText{});
    }

    void OnCreate() override;
    void OnFrame() override;

    /// Shows the milestone's notice after those waiting before it.
    void Show(RunRecords::Milestone milestone);
    /// The notices not yet over, the one showing included.
    std::size_t Waiting() const { return waiting_.size(); }
    /// Hands the notices not yet over to the notice the coming scene reload makes (a milestone
    /// earned as the player leaves a run is shown on the menu the reload brings).
    void CarryOverReload() const { carried_ = waiting_; }

private:
    /// Set for the notice the reload makes, which takes it over when it is created.
    static std::deque<RunRecords::Milestone> carried_;
    std::deque<RunRecords::Milestone> waiting_;
    float age_ = 0;  ///< real seconds the first waiting notice has been shown
};
