#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class Button;
class SceneObject;
}  // namespace gf

/// The settings panel: the player's hand, text size and motion (and, beside them, room for more),
/// opened by a gear on the main menu or on the pause view and closed by its own button. It sits
/// on an object that stays on, so its buttons answer while the panel is hidden; what the panel
/// changes lives in PlayerSettings.
class SettingsView : public gf::Component {
public:
    /// The gear on the main menu.
    gf::Button* openBtn = nullptr;
    /// The gear on the pause view.
    gf::Button* openBtnPause = nullptr;
    gf::Button* closeBtn = nullptr;
    /// The panel with its veil, shown while open.
    gf::SceneObject* panel = nullptr;

    /// The buttons and whether the panel shows, for the state dump and the scripts
    /// (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("openBtn", openBtn);
        v("openBtnPause", openBtnPause);
        v("closeBtn", closeBtn);
        v("panel", panel, gf::view::Shown{});
    }

    void OnCreate() override;

    void Open();
    void Close();
};
