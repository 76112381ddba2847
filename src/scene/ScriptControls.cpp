/*
 * Pairs fixed names with pointers to the built controls and registers each pair with gf::Ui. The
 * table is gathered from the manager, its shop and pause views, the ship's controls, the laser and
 * the player settings. The pointers are read at the moment of the call, so every builder that
 * fills one of them has to run first.
 */
#include "scene/ScriptControls.h"

#include "game/GameManager.h"
#include "game/PlayerSettings.h"
#include "menus/PauseView.h"
#include "menus/UpgradesView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "scene/SceneRefs.h"
#include "ship/Controls.h"
#include "ship/LaserBtnScript.h"

// Returns a fresh table on each call; its entries point at controls without owning them. The
// manager, the controls and the settings in `refs` must be set, since they are dereferenced here.
std::vector<ScriptControl> ScriptControls(const SceneRefs& refs) {
    const GameManager& manager = *refs.gameManager;
    const Controls& controls = *refs.playerControls;
    // The two views are reached through the manager and not through SceneRefs, so their builders
    // must have stored them there already; BuildPauseScene does so near its end.
    const UpgradesView& shop = *manager.upgradesView;
    const PauseView& pause = *manager.pauseView;
    const PlayerSettings& settings = *refs.playerSettings;
    // The class prefix keeps twins apart: "GameManager.changeMusic" and "PauseView.changeMusic"
    // are separate buttons. The shop's buttons are written out as indexes 0 to 7, so a further one
    // needs its own entry.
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
        // The shop.
        {"UpgradesView.backBtn", shop.backBtn},
        {"UpgradesView.buyBtn", shop.buyBtn},
        {"UpgradesView.upgradesButtons[0]", shop.upgradesButtons[0]},
        {"UpgradesView.upgradesButtons[1]", shop.upgradesButtons[1]},
        {"UpgradesView.upgradesButtons[2]", shop.upgradesButtons[2]},
        {"UpgradesView.upgradesButtons[3]", shop.upgradesButtons[3]},
        {"UpgradesView.upgradesButtons[4]", shop.upgradesButtons[4]},
        {"UpgradesView.upgradesButtons[5]", shop.upgradesButtons[5]},
        {"UpgradesView.upgradesButtons[6]", shop.upgradesButtons[6]},
        {"UpgradesView.upgradesButtons[7]", shop.upgradesButtons[7]},
        // The pause view.
        {"PauseView.resumeBtn", pause.resumeBtn},
        {"PauseView.backToMainMenuBtn", pause.backToMainMenuBtn},
        {"PauseView.immortalTestTog", pause.immortalTestTog},
        {"PauseView.movementSlider", pause.movementSlider},
        {"PauseView.changeMusic", pause.changeMusic},
        {"PauseView.changeSound", pause.changeSound},
        {"PauseView.pullToggle", pause.pullToggle},
        // The stand-in ad network's card names its own close button, "AdCard.closeBtn".
        // The game's own settings, on the main menu and the pause view.
        {"PlayerSettings.musicSlider", settings.musicSlider},
        {"PlayerSettings.effectsSlider", settings.effectsSlider},
        {"PlayerSettings.shakeToggle", settings.shakeToggle},
        {"PlayerSettings.vibrationToggle", settings.vibrationToggle},
        {"PlayerSettings.musicSliderPause", settings.musicSliderPause},
        {"PlayerSettings.effectsSliderPause", settings.effectsSliderPause},
        {"PlayerSettings.shakeTogglePause", settings.shakeTogglePause},
        {"PlayerSettings.vibrationTogglePause", settings.vibrationTogglePause},
    };
}

// Dereferences each pointer in the table, so a control that is listed but was not built breaks
// this call. Drop the entry together with the control.
void RegisterScriptControls(const SceneRefs& refs) {
    // The table is a temporary that lives until the loop ends.
    for (const ScriptControl& entry : ScriptControls(refs)) gf::Ui::RegisterControl(entry.name, *entry.control);
}
