/*
 * Builds the run's counters and the view shown when a run ends, and gives GameManager pointers to
 * the widgets it works with. BuildHudScene reads the manager and the player from SceneRefs, so
 * both must be in place first, as must refs.inRunControls, the parent of the HUD. BuildHud also
 * adds the corner widgets to refs.handedParts. BuildGameOverView makes its own group, lets
 * BuildRunResults fill in the rows of results, adds the buttons and leaves the view switched off.
 * The texts set here are starting values.
 */
#include "scene/HudScene.h"

#include <string>

#include "game/GameManager.h"
#include "menus/RunResults.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "ship/Player.h"

using gf::TextLabel;
namespace layout = ui::layout;
namespace hud = ui::layout::hud;
namespace overRun = ui::layout::overRun;
namespace gameOver = ui::layout::gameOver;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// The HUD group hangs under the in-run controls, so switching those off hides the counters with
// them. lifeIcons is the number of life icons to make, and 0 leaves that row empty. The manager
// keeps plain pointers, so the widgets must live as long as it uses them.
void BuildHud(gf::Scene& scene, GameManager& manager, int lifeIcons, SceneRefs& refs) {
    gf::SceneObject* inRunControls = refs.inRunControls;
    const GameArt& art = GameArt::Get();
    gf::SceneObject& view = ui::Group(scene, {.name = "HUD", .parent = inRunControls});

    // Both pictures are stored before the loop, because each icon is made with manager.emptyLife
    // and would otherwise start without it.
    manager.fullLife = gf::MakeSprite("lifeFull", art.lifeFull);
    manager.emptyLife = gf::MakeSprite("lifeEmpty", art.lifeEmpty);
    // Positions count from 0 and names from 1: i = 2 makes "Life 3" at kFirstLifeX + 2 *
    // kLifeSpacing. Icons are pushed in that order, so list order matches the order in the row.
    // Each starts empty; the lives held are not looked at here.
    for (int i = 0; i < lifeIcons; ++i) {
        const gf::Vec2 at{hud::kFirstLifeX + hud::kLifeSpacing * float(i), hud::kTopRowY};
        manager.lifesUI.push_back(&ui::Image(scene, {.name = "Life " + std::to_string(i + 1), .parent = &view,
                                                     .pos = at, .anchor = hud::kLivesAnchor, .size = hud::kLifeSize,
                                                     .sprite = manager.emptyLife, .raycastTarget = false}));
    }

    // Minutes are aligned right and seconds left, so both stay close to the colon between them. A
    // third minute digit, as in 100, grows away from the colon, and shrinkToFit makes it smaller
    // if the box is too narrow.
    manager.minsLbl = &ui::Label(scene, {.name = "Minutes", .parent = &view, .pos = hud::kMinutesPos,
                                         .anchor = hud::kClockAnchor, .size = hud::kCounterSize, .text = "00",
                                         .fontSize = font::kCounter, .align = TextLabel::Align::Right,
                                         .color = style::kText, .shrinkToFit = true});
    ui::Label(scene, {.name = "Time Colon", .parent = &view, .pos = hud::kColonPos, .anchor = hud::kClockAnchor,
                      .size = {40, 70}, .text = ":", .fontSize = font::kCounter, .color = style::kText});
    manager.secLbl = &ui::Label(scene, {.name = "Seconds", .parent = &view, .pos = hud::kSecondsPos,
                                        .anchor = hud::kClockAnchor, .size = hud::kCounterSize, .text = "00",
                                        .fontSize = font::kCounter, .align = TextLabel::Align::Left,
                                        .color = style::kText, .shrinkToFit = true});

    // Kept in a local reference because the icon gets no pointer in the manager, yet its object is
    // needed for handedParts below.
    gf::UiImage& emeraldIcon = ui::Image(scene, {.name = "Emeralds Icon", .parent = &view, .pos = hud::kEmeraldIconPos,
                                                 .anchor = hud::kCountersAnchor, .size = hud::kSmallIcon,
                                                 .sprite = gf::MakeSprite("emeraldIcon", art.emeraldIcon),
                                                 .raycastTarget = false});
    manager.emeraldsInGameTxt = &ui::Label(scene, {.name = "Emeralds", .parent = &view, .pos = hud::kEmeraldsPos,
                                                   .anchor = hud::kCountersAnchor, .size = {220, 70}, .text = "0",
                                                   .fontSize = font::kButton, .align = TextLabel::Align::Left,
                                                   .color = style::kEmeralds, .shrinkToFit = true});
    manager.pointsIndicator = &ui::Label(scene, {.name = "Points", .parent = &view, .pos = hud::kPointsPos,
                                                 .anchor = hud::kCountersAnchor, .size = {260, 70}, .text = "0",
                                                 .fontSize = font::kCounter, .align = TextLabel::Align::Right,
                                                 .color = style::kTitle, .bold = true, .shrinkToFit = true});

    manager.pauseBtn = &ui::Button(scene, {.name = "Pause Button", .parent = &view, .pos = hud::kPausePos,
                                           .anchor = hud::kCountersAnchor, .size = hud::kPauseSize,
                                           .background = gf::MakeSprite("buttonSquare", art.buttonSquare)});
    // The icon is the button's child, so it is hidden and moved with it. It still repeats the
    // button's position, since a child's pos is given in the same coordinates as its parent's and
    // not as an offset. raycastTarget is off so the touch reaches the button.
    ui::Image(scene, {.name = "Pause Icon", .parent = &manager.pauseBtn->object(), .pos = hud::kPausePos,
                      .anchor = hud::kCountersAnchor, .size = hud::kSmallIcon,
                      .sprite = gf::MakeSprite("iconPause", art.iconPause), .raycastTarget = false});

    // The corners change sides for the left hand, the pause button under the left thumb; the
    // clock stays in the middle, minutes before seconds.
    for (gf::UiImage* life : manager.lifesUI) refs.handedParts.push_back(&life->object());
    // The pause icon needs no entry, as the button carries it along. A new corner widget that
    // should change sides has to be added to the list.
    for (gf::SceneObject* o : {&emeraldIcon.object(), &manager.emeraldsInGameTxt->object(),
                               &manager.pointsIndicator->object(), &manager.pauseBtn->object()})
        refs.handedParts.push_back(o);
}

// The run's results in rows: a caption, the value, and on the right a record's mark.
void BuildRunResults(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    auto& results = view.AddComponent<RunResults>();
    // Makes caption and value at the same height but returns only the value, the part that changes
    // from run to run. The caption is passed on as a TextId, not as fixed text.
    auto row = [&](TextId caption, float y, const char* value) -> gf::TextLabel& {
        // Names are built from the English words whatever language is in use, so an object can be
        // found under the same name in each.
        const std::string name(Strings::Get(caption, Language::English));
        ui::Label(scene, {.name = name + " Caption", .parent = &view, .pos = {gameOver::kCaptionX, y},
                          .size = gameOver::kCaptionSize, .text = caption, .fontSize = font::kRecordCaption,
                          .align = TextLabel::Align::Left, .color = style::kCaption});
        return ui::Label(scene, {.name = name + " Result", .parent = &view, .pos = {gameOver::kValueX, y},
                                 .size = gameOver::kValueSize, .text = value, .fontSize = font::kRecord,
                                 .color = style::kText, .bold = true, .shrinkToFit = true});
    };
    // Returns the object and not the label: the words are fixed, so showing or hiding is what
    // matters. Both marks have the same words, so each gets its name as an argument.
    auto mark = [&](const char* name, float y) -> gf::SceneObject& {
        return ui::Label(scene, {.name = name, .parent = &view, .pos = {gameOver::kMarkX, y}, .size = gameOver::kMarkSize,
                                 .text = TextId::NewRecord, .fontSize = font::kBody, .align = TextLabel::Align::Right,
                                 .color = style::kTitle, .bold = true, .shrinkToFit = true})
            .object();
    };
    results.pointsTxt = &row(TextId::Points, gameOver::kPointsRowY, "0");
    results.pointsRecordMark = &mark("Points Record Mark", gameOver::kPointsRowY);
    results.timeTxt = &row(TextId::Time, gameOver::kTimeRowY, "00:00");
    results.timeRecordMark = &mark("Time Record Mark", gameOver::kTimeRowY);
    results.experienceTxt = &row(TextId::Experience, gameOver::kExperienceRowY, "+0");
    // row() paints values in kText, so this one is recolored after it is made.
    results.experienceTxt->color = style::kCaption;
    results.entryTxt = &ui::Label(scene, {.name = "Best Runs Entry", .parent = &view, .pos = {gameOver::kValueX, gameOver::kEntryY},
                                          .size = gameOver::kEntrySize, .text = "", .fontSize = font::kBody,
                                          .color = style::kTitle, .bold = true, .shrinkToFit = true});
    results.entryColor = style::kTitle;
    results.immortalColor = style::kSmallPrint;
    results.levelUpTxt = &ui::Label(scene, {.name = "Level Up", .parent = &view, .pos = {gameOver::kValueX, gameOver::kLevelUpY},
                                            .size = gameOver::kLevelUpSize, .text = TextId::LevelUp, .fontSize = font::kCaption,
                                            .color = style::kEmeralds, .bold = true, .shrinkToFit = true});
    // These four depend on how the run went, so they start off and must each be switched on;
    // captions and plain values stay on with the view.
    for (gf::SceneObject* hidden : {results.pointsRecordMark, results.timeRecordMark, &results.entryTxt->object(),
                                    &results.levelUpTxt->object()})
        hidden->SetActive(false);
    manager.runResults = &results;
}

void BuildGameOverView(gf::Scene& scene, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    const gf::Vec2 reward = gameOver::kRewardPos;
    // This group names no parent, unlike the HUD, so hiding the in-run controls does not hide it.
    gf::SceneObject& view = ui::Group(scene, {.name = "Game Over View"});
    // The veil takes every touch, so the run's controls beneath stay out of reach.
    ui::Image(scene, {.name = "Game Over Veil", .parent = &view, .anchor = layout::kScreenAnchor,
                      .size = layout::kScreen, .sprite = gf::MakeSprite("screenDim", art.screenDim),
                      .color = style::kRunVeil});
    ui::Image(scene, {.name = "Game Over Panel", .parent = &view, .pos = overRun::kPanelPos,
                      .size = overRun::kPanelSize, .sprite = gf::MakeSprite("panel", art.panel)});
    ui::Label(scene, {.name = "Game Over Title", .parent = &view, .pos = overRun::kTitlePos,
                      .size = overRun::kTitleSize,
                      .text = TextId::GameOver, .fontSize = font::kViewTitle, .color = style::kWarning, .bold = true,
                      .shrinkToFit = true});

    BuildRunResults(scene, view, manager);

    manager.rewardAdButtonGameOver = &ui::Button(scene, {.name = "Extra Life Button", .parent = &view, .pos = reward,
                                                         .size = gameOver::kRewardSize,
                                                         .background = gf::MakeSprite("buttonWide", art.buttonWide)});
    gf::SceneObject* b = &manager.rewardAdButtonGameOver->object();
    ui::Image(scene, {.name = "Extra Life Icon", .parent = b, .pos = {reward.x - 190, reward.y},
                      .size = layout::kButtonIcon, .sprite = gf::MakeSprite("iconReward", art.iconReward),
                      .raycastTarget = false});
    // The two lines sit 65 units apart, at +30 and -35 from the button's position, with boxes 56
    // and 44 high, so they do not overlap.
    ui::Label(scene, {.name = "Extra Life Caption", .parent = b, .pos = {reward.x + 50, reward.y + 30},
                      .size = {400, 56},
                      .text = TextId::ExtraLife, .fontSize = font::kOffer, .color = style::kText, .bold = true});
    // The amount goes in as an argument of the phrase, so the words can be translated apart from
    // the number.
    manager.emeraldsRewardGOTxt = &ui::Label(scene, {.name = "Extra Life Reward", .parent = b,
                                                     .pos = {reward.x + 50, reward.y - 35}, .size = {400, 44},
                                                     .text = ui::Words(TextId::RewardEmeralds, {"15000"}), .fontSize = font::kBody,
                                                     .color = style::kEmeralds, .shrinkToFit = true});

    // restartGameBtn is the button captioned as the main menu one; the play again caption belongs
    // to playAgainBtn below. Keep the two pointers apart when wiring presses.
    manager.restartGameBtn = &ui::Button(scene, {.name = "Main Menu Button", .parent = &view,
                                                 .pos = gameOver::kRestartPos, .size = gameOver::kRestartSize,
                                                 .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                                 .caption = TextId::MainMenu, .captionShrinkToFit = true});
    manager.playAgainBtn = &ui::Button(scene, {.name = "Play Again Button", .parent = &view,
                                               .pos = gameOver::kPlayAgainPos, .size = gameOver::kPlayAgainSize,
                                               .background = gf::MakeSprite("buttonWide", art.buttonWide),
                                               .caption = TextId::PlayAgain, .captionShrinkToFit = true});

    manager.gameOverView = &view;
    // Switched off last and as a whole. Turning the view on again brings back its children, except
    // those switched off on their own, such as the record marks.
    view.SetActive(false);
}

}  // namespace

void BuildHudScene(gf::Scene& scene, SceneRefs& refs) {
    GameManager& manager = *refs.gameManager;
    // maxLifes is read once, while building, so the number of icons is fixed here and a later
    // change to it adds none.
    BuildHud(scene, manager, refs.player->maxLifes, refs);
    BuildGameOverView(scene, manager);
}
