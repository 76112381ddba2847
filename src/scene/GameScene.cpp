#include "scene/GameScene.h"

#include "platform/scene/Scene.h"
#include "scene/AdsScene.h"
#include "scene/BackgroundScene.h"
#include "scene/FeedbackScene.h"
#include "scene/HazardScene.h"
#include "scene/HudScene.h"
#include "scene/Layers.h"
#include "scene/ManagerScene.h"
#include "scene/MenuScene.h"
#include "scene/PauseScene.h"
#include "scene/RecordsScene.h"
#include "scene/SceneRefs.h"
#include "scene/ScriptControls.h"
#include "scene/SettingsScene.h"
#include "scene/ShipPowersScene.h"
#include "scene/ShipScene.h"
#include "scene/ShopScene.h"
#include "scene/UiBuilders.h"

void BuildGameScene(gf::Scene& scene) {
    SetUpLayers();
    SceneRefs refs;
    // The manager's object comes first: its creation step must run before any other component's.
    BuildManagerScene(scene, refs);
    scene.CreateObject("Main Camera");
    BuildBackground(scene, refs);
    refs.inRunControls = &ui::Group(scene, {.name = "In-Run Controls"});
    BuildShip(scene, refs);
    BuildShipPowers(scene, refs);
    BuildHazards(scene, refs);
    // The interface over the playfield with the run's feedback, the pause view over the run's,
    // the main menu with its shop and records on top of it all, the settings panel over them, a
    // milestone's notice over every view, and the quit notice over everything.
    BuildHudScene(scene, refs);
    BuildFeedbackScene(scene, refs);
    BuildPauseScene(scene, refs);
    BuildMenuScene(scene, refs);
    BuildShopScene(scene, refs);
    BuildSettingsScene(scene, refs);
    BuildRecordsScene(scene, refs);
    BuildAdsScene(scene, refs);
    BuildQuitNotice(scene);
    LinkManagerScene(scene, refs);
    RegisterScriptControls(refs);
}
