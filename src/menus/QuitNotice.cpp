#include "menus/QuitNotice.h"

#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"

void QuitNotice::OnCreate() { notice->SetActive(false); }

void QuitNotice::OnFrame() {
    // During a run the key pauses instead; the count drops back to 0 when the quit window closes.
    const GameManager& gm = *GameManager::Instance;
    notice->SetActive(!gm.inGame && gm.clickForCloseGame == 1);
}
