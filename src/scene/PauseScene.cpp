#include "scene/PauseScene.h"

#include "game/GameManager.h"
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
constexpr float kStartSpeed = 2.5f;

void Caption(gf::Scene& scene, gf::SceneObject& view, float y, const char* text) {
    ui::Label(scene, {.name = "Setting Caption", .parent = &view, .pos = {paused::kCaptionX, y},
                      .size = paused::kCaptionSize, .text = text, .fontSize = font::kBody,
                      .align = TextLabel::Align::Left, .color = style::kText});
}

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

    gf::SceneObject& view = ui::Group(scene, {.name = "Pause View"});
    // The veil takes every touch: a finger on the paused field must not steer, which would slow
    // time behind the pause and glide the ship once lifted.
    ui::Image(scene, {.name = "Pause Veil", .parent = &view, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kRunVeil});
    ui::Image(scene, {.name = "Pause Panel", .parent = &view, .size = paused::kPanelSize,
                      .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Pause Title", .parent = &view, .pos = paused::kTitlePos, .size = paused::kTitleSize,
                      .text = "PAUSED", .fontSize = font::kViewTitle, .color = style::kTitle, .bold = true});

    auto& pauseView = view.AddComponent<PauseView>();
    pauseView.resumeBtn = &ui::Button(scene, {.name = "Resume Button", .parent = &view, .pos = paused::kResumePos,
                                              .size = paused::kResumeSize,
                                              .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                              .caption = "RESUME", .captionSize = font::kHeadline});
    pauseView.backToMainMenuBtn = &ui::Button(scene, {.name = "Leave Button", .parent = &view, .pos = paused::kMenuPos,
                                                      .size = paused::kMenuSize,
                                                      .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                                      .color = style::kCaption, .caption = "MAIN MENU"});
    ui::Image(scene, {.name = "Pause Divider", .parent = &view, .pos = paused::kDividerPos,
                      .size = paused::kDividerSize,
                      .color = style::kDivider, .raycastTarget = false});

    Caption(scene, view, paused::kSoundRowY, "MUSIC & SOUND");
    pauseView.changeMusic = &ui::IconButton(scene, {.name = "Pause Music Button", .parent = &view,
                                                    .pos = {paused::kMusicX, paused::kSoundRowY},
                                                    .icon = gf::MakeSprite("iconMusic", art.iconMusic)});
    manager.mutedMusicImgPause = &ui::MuteSlash(scene, "Pause Music Muted", *pauseView.changeMusic);
    pauseView.changeSound = &ui::IconButton(scene, {.name = "Pause Sound Button", .parent = &view,
                                                    .pos = {paused::kSwitchX, paused::kSoundRowY},
                                                    .icon = gf::MakeSprite("iconSound", art.iconSound)});
    manager.mutedSoundImgPause = &ui::MuteSlash(scene, "Pause Sound Muted", *pauseView.changeSound);

    Caption(scene, view, paused::kPullRowY, "PULL STEERING");
    pauseView.pullToggle = &Switch(scene, view, "Pause Pull Toggle", paused::kPullRowY, true);

    Caption(scene, view, paused::kSpeedRowY, "STEERING SPEED");
    pauseView.movementSlider = &ui::Slider(scene, {.name = "Movement Slider", .parent = &view,
                                                   .pos = paused::kSliderPos,
                                                   .size = paused::kSliderSize,
                                                   .track = gf::MakeSprite("sliderTrack", art.sliderTrack),
                                                   .minValue = kMinSpeed, .maxValue = kMaxSpeed, .value = kStartSpeed});

    Caption(scene, view, paused::kImmortalRowY, "IMMORTAL (TEST)");
    pauseView.immortalTestTog = &Switch(scene, view, "Immortal Toggle", paused::kImmortalRowY, false);

    manager.pauseView = &pauseView;
    // Switched off, so the view's creation waits for the first pause, when the manager exists.
    view.SetActive(false);
}
