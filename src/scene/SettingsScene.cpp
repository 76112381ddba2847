/*
 * Builds the settings panel and hands its controls to the PlayerSettings object found in refs.
 * BuildPanel creates a SettingsView on an outer group, puts everything visible under one inner
 * panel, and stores the toggles, slider and language buttons as pointers in PlayerSettings.
 * BuildLeftHandedLayout then gives a separate component the same settings and the list of
 * interface parts that earlier builders gathered in refs.handedParts. Both steps read refs and
 * create nothing they find there, so the player settings, the game manager, the two gear buttons
 * and the handed parts must be in place before BuildSettingsScene runs.
 */
#include "scene/SettingsScene.h"

#include <iterator>
#include <string>

#include "game/GameManager.h"
#include "game/GameSettings.h"
#include "game/PlayerSettings.h"
#include "game/Strings.h"
#include "menus/SettingsView.h"
#include "platform/scene/Scene.h"
#include "scene/components/LeftHandedLayout.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
namespace layout = ui::layout;
namespace settings = ui::layout::settings;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// A row's name over a line of small print, on the left of the panel.
void RowCaption(gf::Scene& scene, gf::SceneObject& panel, int row, TextId caption, TextId note) {
    // Caption and note are both offset from the row's one height, which the control on the right
    // uses as well, so moving a row in the layout moves all three together.
    const float y = settings::RowY(row);
    // The English text goes into the object names alone, which keeps them the same in any
    // language; the labels are given the TextId itself.
    const std::string name(Strings::Get(caption, Language::English));
    ui::Label(scene, {.name = name + " Caption", .parent = &panel,
                      .pos = {settings::kCaptionX, y + settings::kCaptionDy}, .size = settings::kCaptionSize,
                      .text = caption, .fontSize = font::kBody, .align = TextLabel::Align::Left, .color = style::kText,
                      .bold = true, .shrinkToFit = true});
    ui::Label(scene, {.name = name + " Note", .parent = &panel,
                      .pos = {settings::kCaptionX, y + settings::kNoteDy}, .size = settings::kNoteSize, .text = note,
                      .fontSize = font::kSmallPrint, .align = TextLabel::Align::Left, .color = style::kSmallPrint,
                      .shrinkToFit = true});
}

// Returns the toggle so that the caller can store its address in PlayerSettings. It is built
// switched off, and no stored choice is read here.
gf::Toggle& RowSwitch(gf::Scene& scene, gf::SceneObject& panel, const char* name, int row) {
    const GameArt& art = GameArt::Get();
    return ui::Toggle(scene, {.name = name, .parent = &panel, .pos = {settings::kControlX, settings::RowY(row)},
                              .size = layout::kToggle, .background = gf::MakeSprite("toggleOff", art.toggleOff),
                              .checkmark = gf::MakeSprite("toggleOn", art.toggleOn), .isOn = false});
}

void BuildPanel(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    PlayerSettings& playerSettings = *refs.playerSettings;

    // The view sits on the outer group and not on the panel, so switching the panel off leaves the
    // object that carries the view active.
    gf::SceneObject& root = ui::Group(scene, {.name = "Settings"});
    auto& view = root.AddComponent<SettingsView>();
    view.openBtn = refs.settingsButton;
    view.openBtnPause = refs.settingsButtonPause;

    gf::SceneObject& panel = ui::Group(scene, {.name = "Settings View", .parent = &root});
    // The veil takes every touch, so neither the menu nor a paused run beneath reacts.
    ui::Image(scene, {.name = "Settings Veil", .parent = &panel, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kRunVeil});
    // Made after the veil and before the labels and controls, since later pictures are drawn over
    // earlier ones.
    ui::Image(scene, {.name = "Settings Panel", .parent = &panel, .size = settings::kPanelSize,
                      .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Settings Title", .parent = &panel, .pos = settings::kTitlePos, .size = settings::kTitleSize,
                      .text = TextId::Settings, .fontSize = font::kPanelTitle, .color = style::kTitle, .bold = true,
                      .shrinkToFit = true});
    view.closeBtn = &ui::IconButton(scene, {.name = "Close Settings Button", .parent = &panel, .pos = settings::kClosePos,
                                            .icon = gf::MakeSprite("iconClose", art.iconClose)});
    // On the main menu the back key closes it as it closes the shop; in a run the key only pauses.
    refs.gameManager->backKeyCloses.push_back(view.closeBtn);

    RowCaption(scene, panel, settings::kLeftHandedRow, TextId::LeftHanded, TextId::LeftHandedNote);
    playerSettings.leftHandedToggle = &RowSwitch(scene, panel, "Left Handed Toggle", settings::kLeftHandedRow);

    RowCaption(scene, panel, settings::kTextSizeRow, TextId::TextSize, TextId::TextSizeNote);
    const float y = settings::RowY(settings::kTextSizeRow);
    // The slider's value is a text size index from 0 to kLargestTextSize. With whole numbers only,
    // a largest size of 2 would give three stops: 0, 1 and 2.
    gf::Slider& textSize = ui::Slider(scene, {.name = "Text Size Slider", .parent = &panel,
                                              .pos = {settings::kControlX, y}, .size = settings::kSliderSize,
                                              .track = gf::MakeSprite("sliderTrack", art.sliderTrack), .minValue = 0,
                                              .maxValue = float(GameSettings::kLargestTextSize), .value = 0});
    textSize.wholeNumbers = true;
    playerSettings.textSizeSlider = &textSize;
    ui::Label(scene, {.name = "Text Size Small", .parent = &panel, .pos = {settings::kSmallLetterX, y},
                      .size = settings::kLetterSize, .text = TextId::TextSmall, .fontSize = font::kItemName,
                      .color = style::kText, .bold = true});
    // Both letters have boxes of the same size, but this one uses the much larger title font, so
    // it may shrink to stay inside its box.
    ui::Label(scene, {.name = "Text Size Large", .parent = &panel, .pos = {settings::kLargeLetterX, y},
                      .size = settings::kLetterSize, .text = TextId::TextLarge, .fontSize = font::kPanelTitle,
                      .color = style::kText, .bold = true, .shrinkToFit = true});

    RowCaption(scene, panel, settings::kReducedMotionRow, TextId::ReducedMotion, TextId::ReducedMotionNote);
    playerSettings.reducedMotionToggle = &RowSwitch(scene, panel, "Reduced Motion Toggle", settings::kReducedMotionRow);

    // Each language by its own name, whatever the language in use.
    RowCaption(scene, panel, settings::kLanguageRow, TextId::LanguageCaption, TextId::LanguageNote);
    // The order must follow Strings::kLanguages, because the loop pairs names[i] with
    // kLanguages[i]. The assertion below catches a differing count, not a differing order.
    const TextId names[] = {TextId::LanguageEnglish, TextId::LanguageSpanish, TextId::LanguageGerman};
    static_assert(std::size(names) == Strings::kLanguages.size());
    const float languageY = settings::RowY(settings::kLanguageRow);
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string code = Strings::Code(Strings::kLanguages[i]);
        // Buttons are appended in the order of kLanguages, so a button's place in languageButtons
        // is also its language's index, provided the list was empty before. The third button, i =
        // 2, stands two steps to the right of kFirstLanguageX.
        playerSettings.languageButtons.push_back(&ui::Button(
            scene, {.name = "Language Button " + code, .parent = &panel,
                    .pos = {settings::kFirstLanguageX + settings::kLanguageStep * float(i), languageY},
                    .size = settings::kLanguageSize, .background = gf::MakeSprite("buttonWide", art.buttonWide),
                    .caption = names[i], .captionSize = font::kSmallCaption, .captionShrinkToFit = true}));
    }
    playerSettings.chosenColor = style::kText;
    playerSettings.otherColor = style::kCaption;
    // Made after the buttons so that it is drawn over them, and without touches so that a tap on
    // it still reaches the button beneath. It gets no position here; the offset stored below goes
    // to PlayerSettings along with it.
    playerSettings.languageMark = &ui::Image(scene, {.name = "Language Mark", .parent = &panel,
                                                     .size = settings::kLanguageMarkSize,
                                                     .sprite = gf::MakeSprite("iconCheck", art.iconCheck),
                                                     .raycastTarget = false});
    playerSettings.languageMarkOffset = settings::kLanguageMarkOffset;

    // The panel is handed over still active, with its rows and buttons already under it.
    view.panel = &panel;
}

// The layout has an object of its own outside the settings panel, so it does not depend on the
// panel being open.
void BuildLeftHandedLayout(gf::Scene& scene, SceneRefs& refs) {
    auto& layout = scene.CreateObject("Left Handed Layout").AddComponent<LeftHandedLayout>();
    layout.settings = refs.playerSettings;
    // The list is taken as it stands now. A builder that adds to refs.handedParts after this point
    // would have its parts left out, which is why the ship and its powers must be built first.
    layout.parts = refs.handedParts;
}

}  // namespace

void BuildSettingsScene(gf::Scene& scene, SceneRefs& refs) {
    BuildPanel(scene, refs);
    BuildLeftHandedLayout(scene, refs);
}
