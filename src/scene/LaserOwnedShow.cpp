/*
 * On its first frame, shows laserObjs if the manager's laser is at least 1, and otherwise hides
 * them.
 */
#include "scene/LaserOwnedShow.h"

#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"

void LaserOwnedShow::OnFirstFrame() {
    for (gf::SceneObject* o : laserObjs) o->SetActive(GameManager::Instance->laser >= 1);
}
