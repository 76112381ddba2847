#include "menus/PauseView.h"

#include "game/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

void PauseView::OnCreate() {
    GameManager::Instance->SetPlayerSpeed(movementSlider->Value());

    resumeBtn->AddListener([this] { OnResumeButtonClick(); });
    // GameOver books the run before the reload drops it.
    backToMainMenuBtn->AddListener([] {
        GameManager::Instance->GameOver();
        GameManager::Instance->BackToMainMenu();
    });
    immortalTestTog->AddListener([this](bool isOn) { ImmortalValueChanged(isOn); });
    movementSlider->AddListener([this](float) { ValueChangeCheck(); });
    changeMusic->AddListener([] { GameManager::Instance->ChangeMusicState(); });
    changeSound->AddListener([] { GameManager::Instance->ChangeSoundState(); });
    pullToggle->AddListener([](bool) { GameManager::Instance->ChangeMovementModePause(); });
}

void PauseView::ValueChangeCheck() { GameManager::Instance->SetPlayerSpeed(movementSlider->Value()); }

void PauseView::OnResumeButtonClick() {
    gf::Time::SetScale(1);  // whatever it was before the pause
    object().SetActive(false);
    // The manager is reached by its object's name here.
    object().scene().Find("GameManager")->GetComponent<GameManager>()->inPause = false;
}

void PauseView::ImmortalValueChanged(bool isOn) {
    // The ship is switched off once its run is lost; then there is no shape to change.
    if (gf::SceneObject* ship = object().scene().FindWithTag("Player"))
        if (auto* shape = ship->GetComponent<gf::Collider>()) shape->SetEnabled(!isOn);
}
