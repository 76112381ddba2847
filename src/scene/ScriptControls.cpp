#include "scene/ScriptControls.h"

#include "game/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "scene/SceneRefs.h"
#include "ship/Controls.h"
#include "ship/LaserBtnScript.h"

std::vector<ScriptControl> ScriptControls(const SceneRefs& refs) {
    const GameManager& manager = *refs.gameManager;
    const Controls& controls = *refs.playerControls;
    return {
        // The main menu and its help view.
        {"GameManager.startGame", manager.startGame},
        {"GameManager.rewardAdButton", manager.rewardAdButton},
        {"GameManager.upgradesButton", manager.upgradesButton},
        {"GameManager.helpButton", manager.helpButton},
        {"GameManager.closeHelpButton", manager.closeHelpButton},
        {"GameManager.changeMusic", manager.changeMusic},
        {"GameManager.changeSound", manager.changeSound},
        {"GameManager.pullToggle", manager.pullToggle},
        // The in-run screen and the game-over view.
        {"GameManager.pauseBtn", manager.pauseBtn},
        {"GameManager.restartGameBtn", manager.restartGameBtn},
        {"GameManager.rewardAdButtonGameOver", manager.rewardAdButtonGameOver},
        // The ship's buttons; the laser's takes pointer down and up.
        {"Controls.openFireBtn", controls.openFireBtn},
        {"Controls.useShieldBtn", controls.useShieldBtn},
        {"Controls.useBoostBtn", controls.useBoostBtn},
        {"LaserBtnScript", refs.laser},
    };
}

void RegisterScriptControls(const SceneRefs& refs) {
    for (const ScriptControl& entry : ScriptControls(refs)) gf::Ui::RegisterControl(entry.name, *entry.control);
}
