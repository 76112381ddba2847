/*
 * Shows and hides one panel: two open buttons share the same handler, a third closes it, and it
 * starts hidden.
 */
#include "menus/SettingsView.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

void SettingsView::OnCreate() {
    openBtn->AddListener([this] { Open(); });
    openBtnPause->AddListener([this] { Open(); });
    closeBtn->AddListener([this] { Close(); });
    panel->SetActive(false);
}

void SettingsView::Open() { panel->SetActive(true); }

void SettingsView::Close() { panel->SetActive(false); }
