#include "menus/QuitNotice.h"

#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"

void QuitNotice::OnCreate() { notice->SetActive(false); }

void QuitNotice::OnFrame() {
    // During a run the key pauses instead, and over an open view it closes the view: neither
    // quits. The count drops back to 0 when the quit window closes.
    const GameManager& gm = *GameManager::Instance;
    notice->SetActive(!gm.inGame && gm.clickForCloseGame == 1 && !gm.BackKeyTarget());
}
