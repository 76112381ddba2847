#include "scene/GameScene.h"

#include "platform/scene/Scene.h"
#include "scene/Layers.h"

void BuildGameScene(gf::Scene& scene) {
    SetUpLayers();
    scene.CreateObject("Main Camera");
}
