/*
 * Compares the table of script controls with the names registered in the running interface, then
 * tests on a small component how rows are made from a field list. The first tests build the table
 * from the live scene's components and look each name up, also after a reload. The last fixture
 * loads a scene of its own, so its expected rows depend on nothing in the game.
 */
#include "scene/ScriptControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/PlayerSettings.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "scene/SceneRefs.h"
#include "ship/LaserBtnScript.h"
#include "support/EngineFixture.h"

namespace {

class ScriptControlTable : public ManagerFixture {
protected:
    // The table is built anew on each call from the components of the current scene. That is what
    // lets it be used after a reload, when pointers from an earlier table no longer apply.
    std::vector<ScriptControl> Table() {
        SceneRefs refs;
        refs.gameManager = &Manager();
        refs.player = &Ship();
        refs.playerControls = &Steering();
        refs.laser = &Get<LaserBtnScript>();
        refs.playerSettings = &Get<PlayerSettings>();
        return ScriptControls(refs);
    }
};

TEST_F(ScriptControlTable, EveryNameReachesItsOwnControl) {
    for (const ScriptControl& row : Table()) {
        // Without this check a null control would equal the null of a failed lookup, and a name
        // that reaches nothing would pass.
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(gf::Ui::FindControl(row.name), row.control) << row.name;
    }
}

TEST_F(ScriptControlTable, NamesAreUniqueAndNothingIsScriptableOutsideTheTable) {
    std::vector<std::string> names;
    for (const ScriptControl& row : Table()) names.push_back(row.name);
    // Sorting serves both checks: adjacent_find sees only neighbours, and the interface's names
    // are expected in sorted order. The second comparison is exact, so a control registered
    // outside the table fails as surely as one left out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name is listed twice";
    EXPECT_EQ(engine.ui().ControlNames(), names);
}

TEST_F(ScriptControlTable, AReloadedSceneRegistersItsNewControls) {
    Manager().BackToMainMenu();
    // The reload happens during these steps, so the table must be built after them.
    Step(2);
    for (const ScriptControl& row : Table()) EXPECT_EQ(gf::Ui::FindControl(row.name), row.control) << row.name;
}

// The names input scripts are written with: a field renamed or dropped from its component's list
// would take its control away from them.
TEST_F(ScriptControlTable, KeepsEveryNameScriptsUse) {
    std::vector<std::string> names;
    for (const ScriptControl& row : Table()) names.push_back(row.name);
    // The check runs one way: a new control may join the table without being listed here, but a
    // name listed here may not vanish from it.
    for (const char* name : {
             "GameManager.startGame", "GameManager.rewardAdButton", "GameManager.upgradesButton",
             "GameManager.helpButton", "GameManager.closeHelpButton", "GameManager.changeMusic",
             "GameManager.changeSound", "GameManager.pullToggle", "GameManager.pauseBtn", "GameManager.restartGameBtn",
             "GameManager.rewardAdButtonGameOver", "Controls.openFireBtn", "Controls.useShieldBtn",
             "Controls.useBoostBtn", "LaserBtnScript", "UpgradesView.backBtn", "UpgradesView.buyBtn",
             "UpgradesView.upgradesButtons[0]", "UpgradesView.upgradesButtons[1]", "UpgradesView.upgradesButtons[2]",
             "UpgradesView.upgradesButtons[3]", "UpgradesView.upgradesButtons[4]", "UpgradesView.upgradesButtons[5]",
             "UpgradesView.upgradesButtons[6]", "UpgradesView.upgradesButtons[7]", "PauseView.resumeBtn",
             "PauseView.backToMainMenuBtn", "PauseView.immortalTestTog", "PauseView.movementSlider",
             "PauseView.changeMusic", "PauseView.changeSound", "PauseView.pullToggle", "PlayerSettings.musicSlider",
             "PlayerSettings.effectsSlider", "PlayerSettings.shakeToggle", "PlayerSettings.vibrationToggle",
             "PlayerSettings.musicSliderPause", "PlayerSettings.effectsSliderPause", "PlayerSettings.shakeTogglePause",
             "PlayerSettings.vibrationTogglePause"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

/// A component of the kind the game is made of: its list holds controls and other fields.
class Panel : public gf::Component {
public:
    // The count, the title and the notes are there to be passed over: a plain value, a component
    // that is no control, and a vector of such components.
    int count = 0;
    gf::Button* okBtn = nullptr;
    gf::Toggle* soundTog = nullptr;
    gf::Slider* speed = nullptr;
    std::vector<gf::Button*> items;
    gf::TextLabel* title = nullptr;
    std::vector<gf::TextLabel*> notes;

    template <class Visitor>
    void Fields(Visitor& v) const {
        v("count", count);
        v("okBtn", okBtn);
        // This field is visited with an extra argument after its value, so the collector must
        // accept such fields and still take the control.
        v("soundTog", soundTog, gf::view::Shown{});
        v("speed", speed);
        v("items", items);
        v("title", title);
        v("notes", notes);
    }
};

class ControlsFromAFieldList : public EngineFixture {
protected:
    ControlsFromAFieldList() {
        Load([this](gf::Scene& s) {
            gf::SceneObject& root = s.CreateObject("Panel");
            panel = &root.AddComponent<Panel>();
            panel->okBtn = &s.CreateObject("Ok", &root).AddComponent<gf::Button>();
            panel->soundTog = &s.CreateObject("Sound", &root).AddComponent<gf::Toggle>();
            panel->speed = &s.CreateObject("Speed", &root).AddComponent<gf::Slider>();
            // Both objects bear the same name, so rows that took their names from the objects
            // instead of the field and index would not match.
            for (int i = 0; i < 2; ++i) panel->items.push_back(&s.CreateObject("Item", &root).AddComponent<gf::Button>());
            panel->title = &s.CreateObject("Title", &root).AddComponent<gf::TextLabel>();
            panel->notes = {panel->title};
        });
    }
    // The null is set before the constructor's body runs, so it does not undo the pointer stored
    // there during Load.
    Panel* panel = nullptr;
};

TEST_F(ControlsFromAFieldList, TakesEachButtonToggleAndSliderByOwnerAndFieldAndNothingElse) {
    std::vector<ScriptControl> table;
    AddScriptControls(table, "Panel", *panel);
    std::vector<std::pair<std::string, gf::Component*>> rows;
    for (const ScriptControl& row : table) rows.emplace_back(row.name, row.control);
    // The order counts as well: rows follow the order in which Fields visits, and a vector gives
    // one row per element, numbered from 0.
    const std::vector<std::pair<std::string, gf::Component*>> expected = {
        {"Panel.okBtn", panel->okBtn},       {"Panel.soundTog", panel->soundTog}, {"Panel.speed", panel->speed},
        {"Panel.items[0]", panel->items[0]}, {"Panel.items[1]", panel->items[1]},
    };
    EXPECT_EQ(rows, expected);
}

}  // namespace
