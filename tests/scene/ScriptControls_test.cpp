#include "scene/ScriptControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/PlayerSettings.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "scene/SceneRefs.h"
#include "ship/LaserBtnScript.h"

namespace {

class ScriptControlTable : public ManagerFixture {
protected:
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
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(gf::Ui::FindControl(row.name), row.control) << row.name;
    }
}

TEST_F(ScriptControlTable, NamesAreUniqueAndNothingIsScriptableOutsideTheTable) {
    std::vector<std::string> names;
    for (const ScriptControl& row : Table()) names.push_back(row.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name is listed twice";
    EXPECT_EQ(engine.ui().ControlNames(), names);
}

TEST_F(ScriptControlTable, AReloadedSceneRegistersItsNewControls) {
    Manager().BackToMainMenu();
    Step(2);
    for (const ScriptControl& row : Table()) EXPECT_EQ(gf::Ui::FindControl(row.name), row.control) << row.name;
}

}  // namespace
