#include "scene/ScriptControls.h"

#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "game/PlayerSettings.h"
#include "menus/PauseView.h"
#include "menus/RecordsView.h"
#include "menus/SettingsView.h"
#include "menus/UpgradesView.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "scene/SceneRefs.h"
#include "ship/Controls.h"
#include "ship/LaserBtnScript.h"

std::vector<ScriptControl> ScriptControls(const SceneRefs& refs) {
    const GameManager& manager = *refs.gameManager;
    std::vector<ScriptControl> table;
    // The main menu, its help view, the in-run screen and the game-over view.
    AddScriptControls(table, "GameManager", manager);
    // The ship's buttons; the laser's is the component itself, which takes pointer down and up.
    AddScriptControls(table, "Controls", *refs.playerControls);
    table.push_back({"LaserBtnScript", refs.laser});
    AddScriptControls(table, "UpgradesView", *manager.upgradesView);
    AddScriptControls(table, "PauseView", *manager.pauseView);
    // The game's own settings, on the main menu and the pause view.
    AddScriptControls(table, "PlayerSettings", *refs.playerSettings);
    // The settings panel's way in from the menu and the pause view, and out.
    for (const auto& o : manager.object().scene().Objects())
        if (const auto* panel = o->GetComponent<SettingsView>()) AddScriptControls(table, "SettingsView", *panel);
    // The records: opened from the main menu.
    AddScriptControls(table, "RecordsView", *manager.playerRecords->view);
    // The stand-in ad network's card names its own close button, "AdCard.closeBtn".
    return table;
}

// Dereferences each pointer in the table, so a control that is listed but was not built breaks
// this call. Drop the entry together with the control.
void RegisterScriptControls(const SceneRefs& refs) {
    // The table is a temporary that lives until the loop ends.
    for (const ScriptControl& entry : ScriptControls(refs)) gf::Ui::RegisterControl(entry.name, *entry.control);
}
