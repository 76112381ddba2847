#include "scene/SettingsScene.h"

#include <string>

#include "game/GameSettings.h"
#include "game/PlayerSettings.h"
#include "menus/SettingsView.h"
#include "platform/scene/Scene.h"
#include "scene/LeftHandedLayout.h"
#include "scene/SceneRefs.h"
#include "scene/SettingsTexts.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
namespace layout = ui::layout;
namespace settings = ui::layout::settings;
namespace style = ui::style;
namespace font = ui::font;
namespace text = ui::text;

namespace {

// A row's name over a line of small print, on the left of the panel.
void RowCaption(gf::Scene& scene, gf::SceneObject& panel, int row, const char* caption, const char* note) {
    const float y = settings::RowY(row);
    ui::Label(scene, {.name = std::string(caption) + " Caption", .parent = &panel,
                      .pos = {settings::kCaptionX, y + settings::kCaptionDy}, .size = settings::kCaptionSize,
                      .text = caption, .fontSize = font::kBody, .align = TextLabel::Align::Left, .color = style::kText,
                      .bold = true, .shrinkToFit = true});
    ui::Label(scene, {.name = std::string(caption) + " Note", .parent = &panel,
                      .pos = {settings::kCaptionX, y + settings::kNoteDy}, .size = settings::kNoteSize, .text = note,
                      .fontSize = font::kSmallPrint, .align = TextLabel::Align::Left, .color = style::kSmallPrint});
}

gf::Toggle& RowSwitch(gf::Scene& scene, gf::SceneObject& panel, const char* name, int row) {
    const GameArt& art = GameArt::Get();
    return ui::Toggle(scene, {.name = name, .parent = &panel, .pos = {settings::kControlX, settings::RowY(row)},
                              .size = layout::kToggle, .background = gf::MakeSprite("toggleOff", art.toggleOff),
                              .checkmark = gf::MakeSprite("toggleOn", art.toggleOn), .isOn = false});
}

void BuildPanel(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    PlayerSettings& playerSettings = *refs.playerSettings;

    gf::SceneObject& root = ui::Group(scene, {.name = "Settings"});
    auto& view = root.AddComponent<SettingsView>();
    view.openBtn = refs.settingsButton;
    view.openBtnPause = refs.settingsButtonPause;

    gf::SceneObject& panel = ui::Group(scene, {.name = "Settings View", .parent = &root});
    // The veil takes every touch, so neither the menu nor a paused run beneath reacts.
    ui::Image(scene, {.name = "Settings Veil", .parent = &panel, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kRunVeil});
    ui::Image(scene, {.name = "Settings Panel", .parent = &panel, .size = settings::kPanelSize,
                      .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Settings Title", .parent = &panel, .pos = settings::kTitlePos, .size = settings::kTitleSize,
                      .text = text::kSettingsTitle, .fontSize = font::kPanelTitle, .color = style::kTitle, .bold = true,
                      .shrinkToFit = true});
    view.closeBtn = &ui::IconButton(scene, {.name = "Close Settings Button", .parent = &panel, .pos = settings::kClosePos,
                                            .icon = gf::MakeSprite("iconClose", art.iconClose)});

    RowCaption(scene, panel, settings::kLeftHandedRow, text::kLeftHanded, text::kLeftHandedNote);
    playerSettings.leftHandedToggle = &RowSwitch(scene, panel, "Left Handed Toggle", settings::kLeftHandedRow);

    RowCaption(scene, panel, settings::kTextSizeRow, text::kTextSize, text::kTextSizeNote);
    const float y = settings::RowY(settings::kTextSizeRow);
    gf::Slider& textSize = ui::Slider(scene, {.name = "Text Size Slider", .parent = &panel,
                                              .pos = {settings::kControlX, y}, .size = settings::kSliderSize,
                                              .track = gf::MakeSprite("sliderTrack", art.sliderTrack), .minValue = 0,
                                              .maxValue = float(GameSettings::kLargestTextSize), .value = 0});
    textSize.wholeNumbers = true;
    playerSettings.textSizeSlider = &textSize;
    ui::Label(scene, {.name = "Text Size Small", .parent = &panel, .pos = {settings::kSmallLetterX, y},
                      .size = settings::kLetterSize, .text = text::kTextSmall, .fontSize = font::kItemName,
                      .color = style::kText, .bold = true});
    ui::Label(scene, {.name = "Text Size Large", .parent = &panel, .pos = {settings::kLargeLetterX, y},
                      .size = settings::kLetterSize, .text = text::kTextLarge, .fontSize = font::kPanelTitle,
                      .color = style::kText, .bold = true, .shrinkToFit = true});

    RowCaption(scene, panel, settings::kReducedMotionRow, text::kReducedMotion, text::kReducedMotionNote);
    playerSettings.reducedMotionToggle = &RowSwitch(scene, panel, "Reduced Motion Toggle", settings::kReducedMotionRow);

    view.panel = &panel;
}

void BuildLeftHandedLayout(gf::Scene& scene, SceneRefs& refs) {
    auto& layout = scene.CreateObject("Left Handed Layout").AddComponent<LeftHandedLayout>();
    layout.settings = refs.playerSettings;
    layout.parts = refs.handedParts;
    if (refs.fireHintPointer) layout.pointers.push_back({refs.fireHintPointer, text::kFireHintLeftHanded});
}

}  // namespace

void BuildSettingsScene(gf::Scene& scene, SceneRefs& refs) {
    BuildPanel(scene, refs);
    BuildLeftHandedLayout(scene, refs);
}
