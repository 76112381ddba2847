/*
 * Builds the main menu, the help view and the quit notice from the shared `ui` builders, and
 * leaves pointers to the live parts where other code can reach them: in the manager, in the player
 * settings and in `refs`. `BuildMenuScene` makes the main view first, fills it card by card, then
 * makes the help view as a group of its own. The helpers share no state beyond the scene and the
 * objects passed in, so a part must exist before anything is parented to it or points at it.
 * `BuildQuitNotice` stands apart and needs only the scene.
 */
#include "scene/MenuScene.h"

#include <array>
#include <string>

#include "game/GameManager.h"
#include "game/PlayerSettings.h"
#include "menus/QuitNotice.h"
#include "platform/scene/HideWhileActive.h"
#include "platform/scene/Scene.h"
#include "scene/RecordsScene.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
using gf::Vec2;
namespace layout = ui::layout;
namespace menu = ui::layout::menu;
namespace help = ui::layout::help;
namespace quit = ui::layout::quit;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// The help view's topics: the controls down the left column, what a run holds down the right,
// each a picture of the game's own beside a heading and a short line.
struct HelpTopic {
    // Besides being shown, the heading's English wording goes into the names of the row's objects,
    // so rewording it renames them.
    TextId heading;
    TextId line;
    // Nothing ties this name to the image picked below it; the two must be changed together.
    const char* picture;  // the sprite's name
    // A function rather than the image itself, so the tables hold no art: the lookup runs only
    // when `BuildHelpView` builds the row.
    GameArt::ImagePtr (*image)(const GameArt&);
    Vec2 size;  // the picture's box, in its own proportions
    // Only the meter's row sets its own; the other rows hand a default-built color to the image.
    gf::Color tint{};
};

// Listed from the top row down. The array takes its length from `help::kRows`: a surplus entry
// fails to compile, but a missing one compiles and leaves a last row whose `image` is null, which
// the help view would then call. Change the constant and both tables together.
const std::array<HelpTopic, help::kRows> kControls{{
    {TextId::HelpSteer, TextId::HelpSteerLine, "iconSlowMotion",
     [](const GameArt& a) { return a.iconSlowMotion; }, {84, 84}},
    {TextId::HelpModes, TextId::HelpModesLine, "iconGlide",
     [](const GameArt& a) { return a.iconGlide; }, {84, 84}},
    {TextId::HelpFire, TextId::HelpFireLine, "iconFire", [](const GameArt& a) { return a.iconFire; }, {84, 84}},
    {TextId::HelpShield, TextId::HelpShieldLine, "iconShield",
     [](const GameArt& a) { return a.iconShield; }, {84, 84}},
    {TextId::HelpBoost, TextId::HelpBoostLine, "iconBoost", [](const GameArt& a) { return a.iconBoost; },
     {84, 84}},
    {TextId::HelpLaser, TextId::HelpLaserLine, "iconLaser",
     [](const GameArt& a) { return a.iconLaser; }, {84, 84}},
    {TextId::HelpMeter, TextId::HelpMeterLine, "meterFill",
     [](const GameArt& a) { return a.meterFill; }, {84, 20}, {0, 1, 0, 1}},
}};

// Bound to the same row count as the controls, so the two columns line up row for row. The indices
// are fixed: the gray asteroid's entry needs at least five asteroid images in the art.
const std::array<HelpTopic, help::kRows> kTheRun{{
    {TextId::HelpAsteroids, TextId::HelpAsteroidsLine, "asteroids[0]",
     [](const GameArt& a) { return a.asteroids[0]; }, {84, 84}},
    {TextId::HelpGray, TextId::HelpGrayLine, "asteroids[4]",
     [](const GameArt& a) { return a.asteroids[4]; }, {84, 84}},
    {TextId::HelpPowerUps, TextId::HelpPowerUpsLine, "powerUps[0]",
     [](const GameArt& a) { return a.powerUps[0]; }, {72, 72}},
    {TextId::HelpEmeralds, TextId::HelpEmeraldsLine, "emerald", [](const GameArt& a) { return a.emerald; },
     {64, 64}},
    {TextId::HelpEnemies, TextId::HelpEnemiesLine, "enemyShip", [](const GameArt& a) { return a.enemyShip; },
     {84, 47}},
    {TextId::HelpLives, TextId::HelpLivesLine, "lifeFull", [](const GameArt& a) { return a.lifeFull; },
     {64, 64}},
    {TextId::HelpPause, TextId::HelpPauseLine, "iconPause",
     [](const GameArt& a) { return a.iconPause; }, {84, 84}},
}};

// The card's parts are its children, yet their positions are in the same coordinates as the card's
// own, not offsets from it: that is why each repeats `x`. The heights are plain numbers, so
// changing `menu::kCardY` moves the panel alone and leaves the captions and values behind unless
// they are changed too.
void BuildProfileCard(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    const float x = menu::kProfileCardX;
    gf::SceneObject* c = &ui::Image(scene, {.name = "Profile Card", .parent = &view, .pos = {x, menu::kCardY},
                                            .size = menu::kCardSize, .sprite = gf::MakeSprite("panel", art.panel)})
                              .object();

    ui::Label(scene, {.name = "Level Caption", .parent = c, .pos = {x, 770}, .size = {400, 50}, .text = TextId::Level,
                      .fontSize = font::kCaption, .color = style::kCaption});
    // The texts given to this and the other value labels are only what they show until something
    // writes through the manager's pointers. Shrinking keeps a growing number inside its box.
    manager.levelLbl = &ui::Label(scene, {.name = "Level", .parent = c, .pos = {x, 690}, .size = {400, 120},
                                          .text = "1", .fontSize = font::kLevel, .color = style::kText, .bold = true,
                                          .shrinkToFit = true});

    // Unlike the card's other captions, this one is handed to the manager too, so its wording can
    // change while the game runs.
    manager.explbl = &ui::Label(scene, {.name = "Exp Caption", .parent = c, .pos = {x, 612}, .size = {520, 40},
                                        .text = TextId::Experience, .fontSize = font::kSmallCaption,
                                        .color = style::kCaption});
    // Kept as a reference because the bar is parented to it; it must be built first.
    gf::UiImage& frame = ui::Image(scene, {.name = "Exp Bar Frame", .parent = c, .pos = {x, 565},
                                           .size = menu::kExpBarSize,
                                           .sprite = gf::MakeSprite("progressFrame", art.progressFrame)});
    // Same place and size as the frame, so the two cover each other exactly. Progress shows
    // through `fillAmount`, not through the width: 0 starts the bar empty, and half full would be
    // 0.5 with the box unchanged.
    manager.expBar = &ui::Image(scene, {.name = "Exp Bar", .parent = &frame.object(), .pos = {x, 565},
                                        .size = menu::kExpBarSize,
                                        .sprite = gf::MakeSprite("progressFill", art.progressFill),
                                        .raycastTarget = false, .fillMethod = gf::UiImage::Fill::Horizontal,
                                        .fillAmount = 0});

    ui::Label(scene, {.name = "Points Record Caption", .parent = c, .pos = {x, 490}, .size = {520, 40},
                      .text = TextId::BestPoints, .fontSize = font::kRecordCaption, .color = style::kCaption});
    manager.pointsRecordTxt = &ui::Label(scene, {.name = "Points Record", .parent = c, .pos = {x, 435},
                                                 .size = {520, 70},
                                                 .text = "0", .fontSize = font::kRecord, .color = style::kText,
                                                 .bold = true, .shrinkToFit = true});

    ui::Label(scene, {.name = "Time Record Caption", .parent = c, .pos = {x, 370}, .size = {520, 40},
                      .text = TextId::BestTime, .fontSize = font::kRecordCaption, .color = style::kCaption});
    // Minutes and seconds hug the colon from either side, however many digits they grow to.
    manager.minRecordTxt = &ui::Label(scene, {.name = "Min Record", .parent = c, .pos = {x - 100, 315},
                                              .size = {160, 70},
                                              .text = "00", .fontSize = font::kRecord, .align = TextLabel::Align::Right,
                                              .color = style::kText, .shrinkToFit = true});
    // The three boxes meet edge to edge: minutes end at x - 100 + 80 = x - 20, the colon spans x -
    // 20 to x + 20, and seconds begin at x + 100 - 80 = x + 20. Widening one box means shifting
    // its centre by half as much, or the digits leave the colon. The colon also stands 3 units
    // higher than the digits.
    ui::Label(scene, {.name = "Time Record Colon", .parent = c, .pos = {x, 318}, .size = {40, 70}, .text = ":",
                      .fontSize = font::kRecord, .color = style::kText});
    manager.secRecordTxt = &ui::Label(scene, {.name = "Sec Record", .parent = c, .pos = {x + 100, 315},
                                              .size = {160, 70},
                                              .text = "00", .fontSize = font::kRecord, .align = TextLabel::Align::Left,
                                              .color = style::kText, .shrinkToFit = true});
}

// Lays out like the profile card, with one more dependence: the reward button's contents take
// their height from `menu::kRewardPos` but their horizontal place from the card. Moving the button
// sideways by that constant alone would leave its icon and texts where they were.
void BuildEmeraldCard(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    const float x = menu::kEmeraldCardX;
    const Vec2 reward = menu::kRewardPos;
    gf::SceneObject* c = &ui::Image(scene, {.name = "Emerald Card", .parent = &view, .pos = {x, menu::kCardY},
                                            .size = menu::kCardSize, .sprite = gf::MakeSprite("panel", art.panel)})
                              .object();

    ui::Label(scene, {.name = "Emeralds Caption", .parent = c, .pos = {x, 770}, .size = {400, 50}, .text = TextId::Emeralds,
                      .fontSize = font::kCaption, .color = style::kCaption});
    ui::Image(scene, {.name = "Emeralds Icon", .parent = c, .pos = {x - 90, 680}, .size = {80, 80},
                      .sprite = gf::MakeSprite("emeraldIcon", art.emeraldIcon), .raycastTarget = false});
    // Left aligned beside the icon, so the number grows away from it: the box starts at x + 110 -
    // 130 = x - 20, while the icon ends at x - 90 + 40 = x - 50, a gap of 30.
    manager.emeraldsOwnedTxt = &ui::Label(scene, {.name = "Emeralds Owned", .parent = c, .pos = {x + 110, 680},
                                                  .size = {260, 100}, .text = "0", .fontSize = font::kHeadline,
                                                  .align = TextLabel::Align::Left, .color = style::kEmeralds,
                                                  .bold = true, .shrinkToFit = true});

    manager.rewardAdButton = &ui::Button(scene, {.name = "Reward Button", .parent = c, .pos = reward,
                                                 .size = menu::kRewardSize,
                                                 .background = gf::MakeSprite("buttonWide", art.buttonWide)});
    // The icon, caption and amount hang from the button rather than the card, so they belong to it
    // and go wherever it goes or is hidden.
    gf::SceneObject* b = &manager.rewardAdButton->object();
    // The pictures on the button do not take touches; otherwise a press landing on one would not
    // reach the button beneath.
    ui::Image(scene, {.name = "Reward Icon", .parent = b, .pos = {x - 170, reward.y}, .size = {110, 110},
                      .sprite = gf::MakeSprite("iconReward", art.iconReward), .raycastTarget = false});
    ui::Label(scene, {.name = "Reward Caption", .parent = b, .pos = {x + 60, reward.y + 40}, .size = {340, 50},
                      .text = TextId::WatchVideo, .fontSize = font::kIconCaption, .color = style::kText});
    // Ends at x - 30 + 28 = x - 2, and the amount's box starts at x + 130 - 130 = x, so the
    // emerald and its number read as one group under the caption.
    ui::Image(scene, {.name = "Reward Emerald", .parent = b, .pos = {x - 30, reward.y - 35}, .size = {56, 56},
                      .sprite = gf::MakeSprite("emeraldIcon", art.emeraldIcon), .raycastTarget = false});
    manager.emeraldsRewardTxt = &ui::Label(scene, {.name = "Reward Amount", .parent = b,
                                                   .pos = {x + 130, reward.y - 35},
                                                   .size = {260, 60}, .text = "15000", .fontSize = font::kAmount,
                                                   .align = TextLabel::Align::Left, .color = style::kEmeralds,
                                                   .bold = true, .shrinkToFit = true});
}

// The controls are split between two owners: the mute buttons, the steering switch and the help
// button go to the manager, the volume sliders and the shake and vibration switches to the
// settings. They sit straight on the view with no card, in three groups that each share one
// anchor; a control added to a group needs that group's anchor to stay with it.
void BuildSettingsRow(gf::Scene& scene, gf::SceneObject& view, GameManager& manager, PlayerSettings& settings) {
    const GameArt& art = GameArt::Get();
    // Both sliders run from 0 to 1 and start at full.
    auto volume = [&](const char* name, gf::Vec2 at) -> gf::Slider& {
        return ui::Slider(scene, {.name = name, .parent = &view, .pos = at, .anchor = menu::kSoundAnchor,
                                  .size = menu::kVolumeSize, .track = gf::MakeSprite("sliderTrack", art.sliderTrack),
                                  .minValue = 0, .maxValue = 1, .value = 1});
    };
    // The object's name comes from the English wording whatever language is shown, while the label
    // itself gets the text id. The name therefore stays the same across languages but changes if
    // the English text does.
    auto name = [&](TextId text, gf::Vec2 at, gf::Vec2 size, TextLabel::Align align, gf::Anchor anchor) {
        ui::Label(scene, {.name = std::string(Strings::Get(text, Language::English)) + " Caption", .parent = &view, .pos = at, .anchor = anchor,
                          .size = size, .text = text, .fontSize = font::kItemName, .align = align,
                          .color = style::kText, .shrinkToFit = true});
    };
    // `on` only sets the state the switch is built with; every call here passes true.
    auto toggle = [&](const char* toggleName, gf::Vec2 at, bool on, gf::Anchor anchor) -> gf::Toggle& {
        return ui::Toggle(scene, {.name = toggleName, .parent = &view, .pos = at, .anchor = anchor,
                                  .size = layout::kToggle, .background = gf::MakeSprite("toggleOff", art.toggleOff),
                                  .checkmark = gf::MakeSprite("toggleOn", art.toggleOn), .isOn = on});
    };

    manager.changeMusic = &ui::IconButton(scene, {.name = "Music Button", .parent = &view, .pos = menu::kMusicPos,
                                                  .anchor = menu::kSoundAnchor,
                                                  .icon = gf::MakeSprite("iconMusic", art.iconMusic)});
    // The slash is built on the button it is given, so the button's pointer must be set before
    // this line dereferences it. The sound button below follows the same order.
    manager.mutedMusicImg = &ui::MuteSlash(scene, "Music Muted", *manager.changeMusic);
    settings.musicSlider = &volume("Music Volume", menu::kMusicVolumePos);
    manager.changeSound = &ui::IconButton(scene, {.name = "Sound Button", .parent = &view, .pos = menu::kSoundPos,
                                                  .anchor = menu::kSoundAnchor,
                                                  .icon = gf::MakeSprite("iconSound", art.iconSound)});
    manager.mutedSoundImg = &ui::MuteSlash(scene, "Sound Muted", *manager.changeSound);
    settings.effectsSlider = &volume("Sound Volume", menu::kSoundVolumePos);

    // Off is the slingshot, on the pull: each mode's name on its own side of the switch.
    name(TextId::Slingshot, menu::kSlingshotCaptionPos, menu::kSlingshotCaptionSize, TextLabel::Align::Right,
         menu::kSteeringAnchor);
    // Built on, so the pull is the mode shown until the switch is changed.
    manager.pullToggle = &toggle("Pull Toggle", menu::kPullTogglePos, true, menu::kSteeringAnchor);
    name(TextId::Pull, menu::kPullCaptionPos, menu::kPullCaptionSize, TextLabel::Align::Left, menu::kSteeringAnchor);

    // Here off and on need no names of their own, so each switch has a single caption, unlike the
    // steering pair above.
    name(TextId::Shake, menu::kShakeCaptionPos, menu::kShakeCaptionSize, TextLabel::Align::Right, menu::kSwitchesAnchor);
    settings.shakeToggle = &toggle("Shake Toggle", menu::kShakeTogglePos, true, menu::kSwitchesAnchor);
    name(TextId::Vibration, menu::kVibrationCaptionPos, menu::kVibrationCaptionSize, TextLabel::Align::Right,
         menu::kSwitchesAnchor);
    settings.vibrationToggle = &toggle("Vibration Toggle", menu::kVibrationTogglePos, true, menu::kSwitchesAnchor);

    manager.helpButton = &ui::IconButton(scene, {.name = "Help Button", .parent = &view, .pos = menu::kHelpPos,
                                                 .anchor = menu::kSwitchesAnchor,
                                                 .icon = gf::MakeSprite("iconHelp", art.iconHelp)});
}

// Makes a group outside the main view, so hiding one does not hide the other. The order inside
// matters: the veil comes first, then the panel, then the rows and the close button, since a veil
// built later would lie over them and take their touches.
void BuildHelpView(gf::Scene& scene, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& view = ui::Group(scene, {.name = "Help View"});
    // The veil takes every touch, so nothing under the help view reacts.
    ui::Image(scene, {.name = "Help Veil", .parent = &view, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kMenuVeil});
    ui::Image(scene, {.name = "Help Panel", .parent = &view, .size = help::kPanelSize,
                      .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Help Title", .parent = &view, .pos = help::kTitlePos, .size = help::kTitleSize,
                      .text = TextId::HowToPlay, .fontSize = font::kPanelTitle, .color = style::kTitle, .bold = true});
    // Fills one column downwards from its left edge. Row i, counted from 0, stands at
    // `help::kFirstRowY` - i * `help::kRowStep`, so the seventh row is six steps below the first.
    // A larger step or more rows must still fit the fixed panel size.
    auto column = [&](const std::array<HelpTopic, help::kRows>& topics, float left) {
        float y = help::kFirstRowY;
        for (const HelpTopic& topic : topics) {
            const std::string name = "Help " + std::string(Strings::Get(topic.heading, Language::English));
            ui::Image(scene, {.name = name + " Picture", .parent = &view, .pos = {left + help::kPictureDx, y},
                              .size = topic.size, .sprite = gf::MakeSprite(topic.picture, topic.image(art)),
                              .color = topic.tint, .raycastTarget = false});
            // Each on one line in its box: a longer wording shrinks rather than spill over the next row.
            const float textX = left + help::kTextDx + help::kTextSize.x / 2;
            // `textX` is the middle of the box, which is why half the width is added: the left
            // edge stays at `left + help::kTextDx` for any width. With a left of 100, an offset of
            // 120 and a width of 400, the centre is 420 and the text starts at 220. Widening the
            // box therefore extends it to the right only.
            ui::Label(scene, {.name = name + " Heading", .parent = &view, .pos = {textX, y + help::kHeadingDy},
                              .size = help::kTextSize, .text = topic.heading, .fontSize = font::kBody,
                              .align = TextLabel::Align::Left, .color = style::kTitle, .bold = true,
                              .shrinkToFit = true});
            // Shares the heading's box and centre and differs only in height, so both texts start
            // at the same left edge.
            ui::Label(scene, {.name = name + " Line", .parent = &view, .pos = {textX, y + help::kLineDy},
                              .size = help::kTextSize, .text = topic.line, .fontSize = font::kBody,
                              .align = TextLabel::Align::Left, .color = style::kText, .shrinkToFit = true});
            y -= help::kRowStep;
        }
    };
    column(kControls, help::kColumnX[0]);
    column(kTheRun, help::kColumnX[1]);
    manager.closeHelpButton = &ui::IconButton(scene, {.name = "Close Help Button", .parent = &view,
                                                      .pos = help::kClosePos,
                                                      .icon = gf::MakeSprite("iconClose", art.iconClose)});
    manager.helpViewObj = &view;
    // The list receives the pointer's present value, so the button has to be assigned to the
    // manager before this line.
    manager.backKeyCloses.push_back(manager.closeHelpButton);
    // Done last: the view is built whole and then switched off, so its parts already exist and the
    // manager's pointers are valid while it is hidden.
    view.SetActive(false);
}

}  // namespace

// Dereferences the manager and the player settings without a check, so `BuildManagerScene` must
// have run. It also reads `refs.inRunControls`, so the run's controls must be listed there before
// this call.
void BuildMenuScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    GameManager& manager = *refs.gameManager;

    gf::SceneObject& view = ui::Group(scene, {.name = "Main View"});
    // The run's controls would show through the veil and sit under the menu's own buttons.
    view.AddComponent<gf::HideWhileActive>().hidden = refs.inRunControls;
    // The veil takes every touch, so the run's controls beneath stay out of reach.
    ui::Image(scene, {.name = "Main Veil", .parent = &view, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kMenuVeil});
    ui::Label(scene, {.name = "Title", .parent = &view, .pos = menu::kTitlePos, .size = menu::kTitleSize,
                      .text = TextId::GameTitle, .fontSize = font::kGameTitle, .color = style::kTitle, .bold = true});

    BuildProfileCard(scene, view, manager);

    // The caption shrinks to fit because its wording, and so its width, changes with the language.
    manager.startGame = &ui::Button(scene, {.name = "Start Button", .parent = &view, .pos = menu::kStartPos,
                                            .size = menu::kStartSize,
                                            .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                            .caption = TextId::Start, .captionSize = font::kHeadline, .captionShrinkToFit = true});
    manager.upgradesButton = &ui::Button(scene, {.name = "Upgrades Button", .parent = &view, .pos = menu::kUpgradesPos,
                                                 .size = menu::kUpgradesSize,
                                                 .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                                 .caption = TextId::Upgrades, .captionShrinkToFit = true});
    // This button and the settings button go into `refs` instead of the manager, for other
    // builders to pick up.
    refs.recordsButton = &BuildRecordsButton(scene, view);

    BuildEmeraldCard(scene, view, manager);
    BuildSettingsRow(scene, view, manager, *refs.playerSettings);
    refs.settingsButton = &ui::IconButton(scene, {.name = "Settings Button", .parent = &view, .pos = menu::kSettingsPos,
                                                  .anchor = menu::kSettingsAnchor,
                                                  .icon = gf::MakeSprite("iconSettings", art.iconSettings)});
    // The main view is left switched on here, in contrast to the help view.
    manager.mainView = &view;

    // Comes after the main view so that the help's veil and panel lie over the menu rather than
    // under it.
    BuildHelpView(scene, manager);
}

// Uses two levels on purpose of control: the component sits on the root and is given the panel
// beneath it, so the panel can be switched off while the component's own object stays on. The
// panel takes no touches, so whatever lies under it still reacts while it shows.
void BuildQuitNotice(gf::Scene& scene) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = ui::Group(scene, {.name = "Quit Notice", .pos = quit::kPos});
    gf::SceneObject& notice = ui::Image(scene, {.name = "Quit Notice Panel", .parent = &root, .pos = quit::kPos,
                                                .size = quit::kSize, .sprite = gf::MakeSprite("panel", art.panel),
                                                .raycastTarget = false})
                                  .object();
    // A child of the panel, so it appears and disappears with it; it has the panel's own place and
    // size.
    ui::Label(scene, {.name = "Quit Notice Text", .parent = &notice, .pos = quit::kPos, .size = quit::kSize,
                      .text = TextId::PressAgainToQuit, .fontSize = font::kBody, .color = style::kText, .bold = true});
    root.AddComponent<QuitNotice>().notice = &notice;
}
