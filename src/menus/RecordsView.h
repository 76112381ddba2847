#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class Button;
class SceneObject;
class TextLabel;
}  // namespace gf
class PlayerRecords;

/// The records, opened from the main menu: the table of the player's ten best runs (place,
/// points, time, date) beside the milestones, each with a filled star once earned. The back key
/// presses its close button (GameManager::backKeyCloses).
class RecordsView : public gf::Component {
public:
    PlayerRecords* records = nullptr;
    /// On the main menu.
    gf::Button* openBtn = nullptr;
    gf::Button* closeBtn = nullptr;
    /// The view itself, a child of this component's object.
    gf::SceneObject* panel = nullptr;
    /// The table's rows, best first; a row without a run is hidden, its texts empty.
    std::vector<gf::SceneObject*> runRows;
    std::vector<gf::TextLabel*> runPoints;
    std::vector<gf::TextLabel*> runTimes;
    std::vector<gf::TextLabel*> runDates;
    /// Stands in the table's place while it is empty.
    gf::TextLabel* noRunsTxt = nullptr;
    /// By milestone, in the rules' order: the star, filled once earned, and the name.
    std::vector<gf::TextLabel*> milestoneMarks;
    std::vector<gf::TextLabel*> milestoneNames;
    gf::Color earnedColor{};
    gf::Color openColor{};

    /// What the player sees of it, for the state dump and the scripts (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("openBtn", openBtn);
        v("closeBtn", closeBtn);
        v("panel", panel, gf::view::Shown{});
        v("runPoints", runPoints);
        v("runTimes", runTimes);
        v("runDates", runDates);
        v("milestoneMarks", milestoneMarks);
    }

    void OnCreate() override;

    void Open();
    void Close();
    /// Fills the rows and the stars from the records as they stand.
    void Refresh();
};
