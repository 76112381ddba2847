#pragma once

#include <vector>

#include "game/GameSettings.h"
#include "game/SettingsFile.h"
#include "game/Strings.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace gf {
class Button;
class Slider;
class Toggle;
class UiImage;
}  // namespace gf

/// The game's own settings while it runs (volumes, shake, vibration, first-run hints, hand, text
/// size, motion, language): read from the settings file when created, shown on the main menu's
/// and the pause view's controls (each pair kept alike) and on the settings panel's, applied to
/// the sound and the text, and saved on every change; a slider being dragged is saved once it has rested a
/// moment, or at once when the player leaves the app. A volume whose sound is muted shows its
/// sliders switched off until the sound is on again.
class PlayerSettings : public gf::Component {
public:
    /// The current values; change them through the controls, or set a hint and call Save().
    GameSettings values;

    gf::Slider* musicSlider = nullptr;    ///< main menu, 0..1
    gf::Slider* effectsSlider = nullptr;  ///< main menu, 0..1
    gf::Toggle* shakeToggle = nullptr;
    gf::Toggle* vibrationToggle = nullptr;
    gf::Slider* musicSliderPause = nullptr;  ///< the pause view's twins
    gf::Slider* effectsSliderPause = nullptr;
    gf::Toggle* shakeTogglePause = nullptr;
    gf::Toggle* vibrationTogglePause = nullptr;
    gf::Toggle* leftHandedToggle = nullptr;  ///< the settings panel's
    gf::Slider* textSizeSlider = nullptr;    ///< steps 0..GameSettings::kLargestTextSize
    gf::Toggle* reducedMotionToggle = nullptr;
    /// The settings panel's language buttons, one for each of Strings::kLanguages in its order;
    /// the one in use wears `chosenColor`, the others `otherColor`, and `languageMark` stands by
    /// it, `languageMarkOffset` from its centre, so the choice shows without colour too.
    std::vector<gf::Button*> languageButtons;
    gf::Color chosenColor{};
    gf::Color otherColor{};
    gf::UiImage* languageMark = nullptr;
    gf::Vec2 languageMarkOffset{};

    /// The values, each by its own name, and the controls, for the state dump and the scripts
    /// (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        values.Fields(v);
        v("musicSlider", musicSlider);
        v("effectsSlider", effectsSlider);
        v("shakeToggle", shakeToggle);
        v("vibrationToggle", vibrationToggle);
        v("musicSliderPause", musicSliderPause);
        v("effectsSliderPause", effectsSliderPause);
        v("shakeTogglePause", shakeTogglePause);
        v("vibrationTogglePause", vibrationTogglePause);
        v("leftHandedToggle", leftHandedToggle);
        v("textSizeSlider", textSizeSlider);
        v("reducedMotionToggle", reducedMotionToggle);
        v("languageButtons", languageButtons);
    }

    /// Saves a change that is still waiting for its slider to rest.
    ~PlayerSettings() override;
    void OnCreate() override;
    /// On a first start, after the profile is loaded: writes the file, with the first-run hints
    /// done already for a player who has runs behind them (a profile from before the hints).
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Writes the values now, unless the file could not be read (it is then never saved over).
    void Save();
    /// Whether changes reach the file this time.
    bool Writable() const { return file_.writable; }
    /// The player's choice when it is a language the game speaks; else the first of the device's
    /// preferred languages that it speaks; else English.
    Language LanguageInUse() const;
    /// Takes `language` as the player's choice: every text reads in it at once, in a run too.
    void ChooseLanguage(Language language);

private:
    void ShowValues();
    void ApplyVolumes();
    void ShowMuted();
    void TextSizeChanged(float step);
    /// Reads every text in the language in use and marks its button.
    void ApplyLanguage();
    void VolumeChanged(float& volume, float value, gf::Slider* twin);
    void SwitchChanged(bool& setting, bool value, gf::Toggle* twin);

    SettingsFile::Loaded file_;
    bool unsaved_ = false;  ///< a slider moved since the last save
    double movedAt_ = 0;    ///< real time of the last slider move
};
