/*
 * Loads the player's settings, pushes them to the controls, the sound buses and the texts, and
 * writes them back as they change. The controls' listeners lead into a few handlers that store the
 * new value and then save it. Switches, text size and language are saved at once, while a volume
 * only sets unsaved_ and movedAt_ and leaves the write to OnFrame or the destructor. file_ holds
 * the document last read or written, and the next save builds on it.
 */
#include "game/PlayerSettings.h"

#include "game/GameManager.h"
#include "game/TranslatedText.h"
#include "platform/app/EngineCalls.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace {
// Real seconds a slider must rest before its value is written: a drag moves it every frame.
constexpr double kSliderRest = 0.5;
}  // namespace

PlayerSettings::~PlayerSettings() {
    if (unsaved_) Save();
}

void PlayerSettings::OnCreate() {
    file_ = SettingsFile::Load();
    values = file_.settings;
    // Comes before the listeners are attached and uses the silent setters, so filling in the
    // controls at start-up does not count as a change and writes nothing.
    ShowValues();
    ApplyVolumes();
    gf::Ui::SetTextScale(values.TextScale());
    ApplyLanguage();

    // Each listener of a pair names the opposite control as the twin, so whichever of the two
    // moves, the same field is stored and the other control follows.
    musicSlider->AddListener([this](float v) { VolumeChanged(values.musicVolume, v, musicSliderPause); });
    musicSliderPause->AddListener([this](float v) { VolumeChanged(values.musicVolume, v, musicSlider); });
    effectsSlider->AddListener([this](float v) { VolumeChanged(values.effectsVolume, v, effectsSliderPause); });
    effectsSliderPause->AddListener([this](float v) { VolumeChanged(values.effectsVolume, v, effectsSlider); });
    shakeToggle->AddListener([this](bool on) { SwitchChanged(values.shake, on, shakeTogglePause); });
    shakeTogglePause->AddListener([this](bool on) { SwitchChanged(values.shake, on, shakeToggle); });
    vibrationToggle->AddListener([this](bool on) { SwitchChanged(values.vibration, on, vibrationTogglePause); });
    vibrationTogglePause->AddListener([this](bool on) { SwitchChanged(values.vibration, on, vibrationToggle); });
    // One panel holds these, whether opened from the menu or the pause view: no twins to mirror.
    leftHandedToggle->AddListener([this](bool on) { SwitchChanged(values.leftHanded, on, nullptr); });
    reducedMotionToggle->AddListener([this](bool on) { SwitchChanged(values.reducedMotion, on, nullptr); });
    textSizeSlider->AddListener([this](float step) { TextSizeChanged(step); });
    // Stops at the shorter of the two lists, so neither is read past its end. The index is
    // captured by value, since each button needs its own after the loop has moved on.
    for (size_t i = 0; i < languageButtons.size() && i < Strings::kLanguages.size(); ++i)
        languageButtons[i]->AddListener([this, i] { ChooseLanguage(Strings::kLanguages[i]); });
}

void PlayerSettings::OnFirstFrame() {
    if (!file_.missing) return;
    file_.missing = false;
    const GameManager& gm = *GameManager::Instance;
    // A record above zero shows that runs were played before; with both at zero the hints stay as
    // they were loaded.
    if (gm.pointRecord > 0 || gm.timeRecord > 0) values.steeringHintDone = values.fireHintDone = true;
    Save();
}

void PlayerSettings::OnFrame() {
    ShowMuted();
    // A phone may end an app in the background without a word: what is unsaved goes now.
    if (unsaved_ && (gf::Input::AppLeft() || gf::Time::RealNow() - movedAt_ >= kSliderRest)) Save();
}

void PlayerSettings::Save() {
    // Cleared before the writable check; otherwise a file that must not be saved over would have
    // OnFrame calling this every frame once a slider had rested.
    unsaved_ = false;
    if (!file_.writable) return;
    if (auto written = SettingsFile::Save(values, file_.document)) file_.document = std::move(*written);
}

void PlayerSettings::ShowValues() {
    for (gf::Slider* s : {musicSlider, musicSliderPause}) s->SetValueWithoutNotify(values.musicVolume);
    for (gf::Slider* s : {effectsSlider, effectsSliderPause}) s->SetValueWithoutNotify(values.effectsVolume);
    for (gf::Toggle* t : {shakeToggle, shakeTogglePause}) t->SetIsOnWithoutNotify(values.shake);
    for (gf::Toggle* t : {vibrationToggle, vibrationTogglePause}) t->SetIsOnWithoutNotify(values.vibration);
    leftHandedToggle->SetIsOnWithoutNotify(values.leftHanded);
    reducedMotionToggle->SetIsOnWithoutNotify(values.reducedMotion);
    textSizeSlider->SetValueWithoutNotify(float(values.textSize));
}

void PlayerSettings::ShowMuted() {
    // The profile's switches mute by switching sources off, not by volume: the slider of a
    // muted sound would look live while nothing can be heard.
    const GameManager& gm = *GameManager::Instance;
    // Read again every frame, so the sliders follow the sound switches without having to be told
    // of a change.
    for (gf::Slider* s : {musicSlider, musicSliderPause}) s->interactable = gm.musicOn;
    for (gf::Slider* s : {effectsSlider, effectsSliderPause}) s->interactable = gm.soundOn;
}

void PlayerSettings::TextSizeChanged(float step) {
    values.textSize = int(step);
    gf::Ui::SetTextScale(values.TextScale());
    Save();
}

Language PlayerSettings::LanguageInUse() const {
    // The fallback below is returned but not stored in values.language, so a player who has chosen
    // nothing keeps following the device's list.
    if (const auto chosen = Strings::FromCode(values.language)) return *chosen;
    return Strings::FirstSpoken(gf::PreferredLanguages());
}

void PlayerSettings::ChooseLanguage(Language language) {
    // Must be stored before ApplyLanguage, which reads the choice back through LanguageInUse.
    values.language = Strings::Code(language);
    Save();
    ApplyLanguage();
    // What the manager and the shop put together from numbers and texts, written again.
    GameManager::Instance->RewriteTexts();
}

void PlayerSettings::ApplyLanguage() {
    const Language language = LanguageInUse();
    // The language is switched before the rewrite, so that the texts are fetched in the new one.
    Strings::Use(language);
    TranslatedText::RewriteAll(object().scene());
    for (size_t i = 0; i < languageButtons.size() && i < Strings::kLanguages.size(); ++i) {
        gf::SceneObject& button = languageButtons[i]->object();
        const bool inUse = Strings::kLanguages[i] == language;
        button.GetComponent<gf::UiImage>()->color = inUse ? chosenColor : otherColor;
        // With a button at (100, 40) and an offset of (-30, 0), the mark lands at (70, 40).
        if (inUse) languageMark->object().SetPosition(button.Position() + gf::Vec3{languageMarkOffset.x, languageMarkOffset.y, 0});
    }
}

void PlayerSettings::ApplyVolumes() {
    gf::SoundSource::SetBusVolume(gf::SoundBus::Music, values.musicVolume);
    gf::SoundSource::SetBusVolume(gf::SoundBus::Effects, values.effectsVolume);
}

// `volume` refers to a field of values, so it has to be stored before ApplyVolumes reads that
// field. The twin is set silently, or its own listener would call back into this method.
void PlayerSettings::VolumeChanged(float& volume, float value, gf::Slider* twin) {
    volume = value;
    twin->SetValueWithoutNotify(value);
    ApplyVolumes();
    unsaved_ = true;
    movedAt_ = gf::Time::RealNow();
}

// `twin` is null for a switch that has a single control.
void PlayerSettings::SwitchChanged(bool& setting, bool value, gf::Toggle* twin) {
    setting = value;
    if (twin) twin->SetIsOnWithoutNotify(value);
    Save();
}
