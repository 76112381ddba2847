/*
 * Lays out the pause screen and hands its controls to the objects that work them. A few small
 * helpers make the repeated row parts, and the builder puts these under one group, top to bottom.
 * The finished controls go out by pointer: to the PauseView on that group, to the manager, to the
 * player's settings and to SceneRefs. The manager and the settings must exist before the call.
 * What reads the manager's pauseView, such as the records' notice, has to be built afterwards.
 */
#include "scene/PauseScene.h"

#include <string>

#include "game/GameManager.h"
#include "game/PlayerSettings.h"
#include "menus/PauseView.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
namespace layout = ui::layout;
namespace paused = ui::layout::paused;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// Designer values: the slingshot's pull multiplier; the profile's 2.5 sits in the middle.
constexpr float kMinSpeed = 1;
constexpr float kMaxSpeed = 4;
// The middle of the two limits, (1 + 4) / 2 = 2.5. Moving one limit shifts that middle, so a
// maximum of 5 would put it at 3.
constexpr float kStartSpeed = 2.5f;

// Puts a setting's name in the column at kCaptionX. The caller passes the same row constant here
// and to the row's controls, which keeps them level. These captions share one object name, so a
// search by name can't tell them apart.
void Caption(gf::Scene& scene, gf::SceneObject& view, float y, TextId text) {
    ui::Label(scene, {.name = "Setting Caption", .parent = &view, .pos = {paused::kCaptionX, y},
                      .size = paused::kCaptionSize, .text = text, .fontSize = font::kBody,
                      .align = TextLabel::Align::Left, .color = style::kText, .shrinkToFit = true});
}

// The object's name is built from the English text whatever language the player uses, so it stays
// the same when the language changes. The label itself gets the text's id.
void ModeName(gf::Scene& scene, gf::SceneObject& view, TextId text, gf::Vec2 at, gf::Vec2 size, TextLabel::Align align) {
    ui::Label(scene, {.name = "Pause " + std::string(Strings::Get(text, Language::English)) + " Caption", .parent = &view, .pos = at, .size = size,
                      .text = text, .fontSize = font::kItemName, .align = align, .color = style::kText,
                      .shrinkToFit = true});
}

// The "on" picture is the checkmark over the "off" background, so both sprites are needed. Callers
// keep the address of the returned toggle, which must therefore outlive this call.
gf::Toggle& Switch(gf::Scene& scene, gf::SceneObject& view, const char* name, float y, bool on) {
    const GameArt& art = GameArt::Get();
    return ui::Toggle(scene, {.name = name, .parent = &view, .pos = {paused::kSwitchX, y}, .size = layout::kToggle,
                              .background = gf::MakeSprite("toggleOff", art.toggleOff),
                              .checkmark = gf::MakeSprite("toggleOn", art.toggleOn), .isOn = on});
}

}  // namespace

void BuildPauseScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    GameManager& manager = *refs.gameManager;

    // The parts below hang on this group, directly or through one another, so the single SetActive
    // at the end hides the whole screen.
    gf::SceneObject& view = ui::Group(scene, {.name = "Pause View"});
    // The veil takes every touch: a finger on the paused field must not steer, which would slow
    // time behind the pause and glide the ship once lifted.
    ui::Image(scene, {.name = "Pause Veil", .parent = &view, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kRunVeil});
    // Made after the veil, because later objects lie over earlier ones: the other way round, the
    // veil would dim the panel.
    ui::Image(scene, {.name = "Pause Panel", .parent = &view, .size = paused::kPanelSize,
                      .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Pause Title", .parent = &view, .pos = paused::kTitlePos, .size = paused::kTitleSize,
                      .text = TextId::Paused, .fontSize = font::kViewTitle, .color = style::kTitle, .bold = true});

    // The component sits on the view's own object. So pauseView.object() is the whole pause
    // screen, which the milestone notice uses to know when to wait.
    auto& pauseView = view.AddComponent<PauseView>();
    pauseView.resumeBtn = &ui::Button(scene, {.name = "Resume Button", .parent = &view, .pos = paused::kResumePos,
                                              .size = paused::kResumeSize,
                                              .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                              .caption = TextId::Resume, .captionSize = font::kHeadline, .captionShrinkToFit = true});
    pauseView.backToMainMenuBtn = &ui::Button(scene, {.name = "Leave Button", .parent = &view, .pos = paused::kMenuPos,
                                                      .size = paused::kMenuSize,
                                                      .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                                      .color = style::kCaption, .caption = TextId::MainMenu, .captionShrinkToFit = true});
    // Without a sprite it is a plain coloured line. It is no target for touches, so it can't take
    // one meant for a control.
    ui::Image(scene, {.name = "Pause Divider", .parent = &view, .pos = paused::kDividerPos,
                      .size = paused::kDividerSize,
                      .color = style::kDivider, .raycastTarget = false});

    // Both volume sliders run from 0 to 1 and are built at the full end. The helper captures by
    // reference, so it is for use within this function, while the slider it returns lives on.
    auto volume = [&](const char* name, float y) -> gf::Slider& {
        return ui::Slider(scene, {.name = name, .parent = &view, .pos = {paused::kVolumeX, y}, .size = paused::kVolumeSize,
                                  .track = gf::MakeSprite("sliderTrack", art.sliderTrack), .minValue = 0, .maxValue = 1,
                                  .value = 1});
    };
    auto soundButton = [&](const char* name, float y, const GameArt::ImagePtr& icon, const char* iconName) -> gf::Button& {
        return ui::IconButton(scene, {.name = name, .parent = &view, .pos = {paused::kSoundButtonX, y},
                                      .size = paused::kSoundButtonSize, .icon = gf::MakeSprite(iconName, icon),
                                      .iconSize = paused::kSoundIconSize});
    };
    PlayerSettings& settings = *refs.playerSettings;

    // One row feeds three owners: the button goes to the pause view, the muted mark to the manager
    // and the volume slider to the settings. Swapping two of these pointers would still compile
    // between rows, so keep music with music.
    Caption(scene, view, paused::kMusicRowY, TextId::Music);
    pauseView.changeMusic = &soundButton("Pause Music Button", paused::kMusicRowY, art.iconMusic, "iconMusic");
    // The slash is built on the button, so the button must come first. It gets the icon's size to
    // match the picture it crosses out.
    manager.mutedMusicImgPause = &ui::MuteSlash(scene, "Pause Music Muted", *pauseView.changeMusic, paused::kSoundIconSize);
    settings.musicSliderPause = &volume("Pause Music Volume", paused::kMusicRowY);

    Caption(scene, view, paused::kSoundRowY, TextId::Sound);
    pauseView.changeSound = &soundButton("Pause Sound Button", paused::kSoundRowY, art.iconSound, "iconSound");
    manager.mutedSoundImgPause = &ui::MuteSlash(scene, "Pause Sound Muted", *pauseView.changeSound, paused::kSoundIconSize);
    settings.effectsSliderPause = &volume("Pause Sound Volume", paused::kSoundRowY);

    // Off is the slingshot, on the pull: each mode's name on its own side of the switch.
    Caption(scene, view, paused::kPullRowY, TextId::Steering);
    // The two names are aligned towards each other, this one right and the other left, so a short
    // translation still ends next to the switch.
    ModeName(scene, view, TextId::Slingshot, paused::kSlingshotCaptionPos, paused::kSlingshotCaptionSize, TextLabel::Align::Right);
    // Built directly instead of through Switch, which would force it into the column at kSwitchX;
    // this one needs its own place between the names.
    pauseView.pullToggle = &ui::Toggle(scene, {.name = "Pause Pull Toggle", .parent = &view, .pos = paused::kPullTogglePos,
                                               .size = layout::kToggle,
                                               .background = gf::MakeSprite("toggleOff", art.toggleOff),
                                               .checkmark = gf::MakeSprite("toggleOn", art.toggleOn), .isOn = true});
    ModeName(scene, view, TextId::Pull, paused::kPullCaptionPos, paused::kPullCaptionSize, TextLabel::Align::Left);

    Caption(scene, view, paused::kSpeedRowY, TextId::SteeringSpeed);
    // With limits 1 and 4, the start value 2.5 puts the handle at (2.5 - 1) / (4 - 1) = 0.5,
    // halfway along the track.
    pauseView.movementSlider = &ui::Slider(scene, {.name = "Movement Slider", .parent = &view,
                                                   .pos = paused::kSliderPos,
                                                   .size = paused::kSliderSize,
                                                   .track = gf::MakeSprite("sliderTrack", art.sliderTrack),
                                                   .minValue = kMinSpeed, .maxValue = kMaxSpeed, .value = kStartSpeed});

    Caption(scene, view, paused::kShakeRowY, TextId::ShakeOnHit);
    // This switch and the vibration one belong to the player's settings, not to the pause view,
    // and both are built switched on.
    settings.shakeTogglePause = &Switch(scene, view, "Pause Shake Toggle", paused::kShakeRowY, true);
    Caption(scene, view, paused::kVibrationRowY, TextId::Vibration);
    settings.vibrationTogglePause = &Switch(scene, view, "Pause Vibration Toggle", paused::kVibrationRowY, true);

    Caption(scene, view, paused::kImmortalRowY, TextId::ImmortalTest);
    // Unlike the two switches above, this one is built off and is handed to the pause view.
    pauseView.immortalTestTog = &Switch(scene, view, "Immortal Toggle", paused::kImmortalRowY, false);

    // Goes into refs because the panel it opens is made by another builder. That builder must run
    // after this one, or it finds the pointer still null.
    refs.settingsButtonPause = &ui::IconButton(scene, {.name = "Pause Settings Button", .parent = &view,
                                                       .pos = paused::kSettingsPos, .size = paused::kSettingsSize,
                                                       .icon = gf::MakeSprite("iconSettings", art.iconSettings),
                                                       .iconSize = paused::kSettingsIconSize});

    // From here on the pause view can be reached through the manager. The records' notice and the
    // script controls both dereference this pointer, so they have to come later.
    manager.pauseView = &pauseView;
    // Switched off, so the view's creation waits for the first pause, when the manager exists.
    view.SetActive(false);
}
