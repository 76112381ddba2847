/*
 * Builds the records screen: the menu button that opens it, a card with the best runs, a card with
 * the milestones, and the notice for a newly earned milestone. The button is made first, with the
 * main menu, and the rest is added later on top. The builders create the labels and store their
 * addresses in RecordsView, in lists where one index means one row or one milestone. The run cells
 * start empty, to be filled through those pointers. The player's records receive both the view and
 * the notice, and the pause view must already exist, as the notice watches it.
 */
#include "scene/RecordsScene.h"

#include <string>

#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "game/RecordsText.h"
#include "menus/MilestoneNotice.h"
#include "menus/PauseView.h"
#include "menus/RecordsView.h"
#include "menus/SettingsView.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GroupAlpha.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
using gf::Vec2;
namespace layout = ui::layout;
namespace records = ui::layout::records;
namespace milestone = ui::layout::milestone;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// Both cards share one height on the screen and differ in x and size. The card's object is
// returned so that its contents can hang on it.
gf::SceneObject& Card(gf::Scene& scene, gf::SceneObject& view, const char* name, float x, Vec2 size) {
    return ui::Image(scene, {.name = name, .parent = &view, .pos = {x, records::kCardY}, .size = size,
                             .sprite = gf::MakeSprite("panel", GameArt::Get().panel)})
        .object();
}

// The heading gets the same x as its card although it is the card's child: positions here are
// written in the shared layout space, not as offsets from the parent. Subtracting the card's
// position would misplace it.
void Heading(gf::Scene& scene, gf::SceneObject& card, const char* name, float x, TextId text) {
    ui::Label(scene, {.name = name, .parent = &card, .pos = {x, records::kHeadingY}, .size = records::kHeadingSize,
                      .text = text, .fontSize = font::kPanelTitle, .color = style::kTitle, .bold = true,
                      .shrinkToFit = true});
}

// Makes the column captions, a fixed number of rows and the message for an empty table. How many
// runs are stored plays no part here.
void BuildRuns(gf::Scene& scene, gf::SceneObject& view, RecordsView& recordsView) {
    gf::SceneObject& card = Card(scene, view, "Best Runs Card", records::kRunsX, records::kRunsCardSize);
    Heading(scene, card, "Best Runs Heading", records::kRunsX, TextId::BestRuns);
    // The parent is a parameter because captions hang on the card and run cells on their row. Text
    // can be an id, a finished string or "" for a cell that is filled later.
    auto cell = [&](gf::SceneObject& parent, std::string name, Vec2 at, Vec2 size, ui::Words text,
                    TextLabel::Align align, float fontSize, gf::Color color, bool bold) -> TextLabel& {
        return ui::Label(scene, {.name = std::move(name), .parent = &parent, .pos = at, .size = size, .text = std::move(text),
                                 .fontSize = fontSize, .align = align, .color = color, .bold = bold,
                                 .shrinkToFit = true});
    };
    const float y = records::kColumnsY;
    // The captions take their x and size from the same constants as the cells below them, so
    // changing a constant moves the whole column together.
    cell(card, "Points Column", {records::kPointsX, y}, records::kPointsSize, TextId::Points,
         TextLabel::Align::Right, font::kRecordCaption, style::kCaption, false);
    cell(card, "Time Column", {records::kTimeX, y}, records::kTimeSize, TextId::Time,
         TextLabel::Align::Center, font::kRecordCaption, style::kCaption, false);
    cell(card, "Date Column", {records::kDateX, y}, records::kDateSize, TextId::Date,
         TextLabel::Align::Center, font::kRecordCaption, style::kCaption, false);

    // Rows count from 0 but are named from 1, and y falls as i grows. So i = 0 is "Best Run 1" at
    // kFirstRunY, and i = 2 is "Best Run 3", two steps lower.
    for (std::size_t i = 0; i < RunRecords::kTableSize; ++i) {
        const float rowY = records::kFirstRunY - records::kRunStep * float(i);
        const std::string n = std::to_string(i + 1);
        // A group for each row lets its cells be shown or hidden together through runRows.
        gf::SceneObject& row = ui::Group(scene, {.name = "Best Run " + n, .parent = &card, .pos = {records::kRunsX, rowY}});
        // The place depends on the row alone, not on the run shown in it, so its text is set here
        // and no pointer is kept.
        cell(row, "Best Run Place " + n, {records::kPlaceX, rowY}, records::kPlaceSize, recordsText::Place(i),
             TextLabel::Align::Right, font::kPrice, style::kCaption, false);
        // The points, times, dates and rows must each gain exactly one entry per pass. Skipping
        // one would shift that list, and a later row would mix the values of two runs.
        recordsView.runPoints.push_back(&cell(row, "Best Run Points " + n, {records::kPointsX, rowY}, records::kPointsSize,
                                          "", TextLabel::Align::Right, font::kPrice, style::kText, true));
        recordsView.runTimes.push_back(&cell(row, "Best Run Time " + n, {records::kTimeX, rowY}, records::kTimeSize, "",
                                         TextLabel::Align::Center, font::kPrice, style::kText, false));
        recordsView.runDates.push_back(&cell(row, "Best Run Date " + n, {records::kDateX, rowY}, records::kDateSize, "",
                                         TextLabel::Align::Center, font::kBody, style::kSmallPrint, false));
        recordsView.runRows.push_back(&row);
    }
    // Hangs on the card and not on a row, so hiding the rows leaves it untouched.
    recordsView.noRunsTxt = &cell(card, "No Runs", records::kNoRunsPos, records::kNoRunsSize, TextId::NoRuns,
                              TextLabel::Align::Center, font::kBody, style::kSmallPrint, false);
}

// Reads recordsView.openColor while building, so the caller has to set the colours first.
void BuildMilestones(gf::Scene& scene, gf::SceneObject& view, RecordsView& recordsView) {
    gf::SceneObject& card = Card(scene, view, "Milestones Card", records::kMilestonesX, records::kMilestonesCardSize);
    Heading(scene, card, "Milestones Heading", records::kMilestonesX, TextId::Milestones);
    for (std::size_t i = 0; i < RunRecords::kMilestoneCount; ++i) {
        // The index is cast straight to the enum, so the milestones must be numbered from 0 to
        // kMilestoneCount - 1 without gaps.
        const recordsText::MilestoneText text = recordsText::Milestone(RunRecords::Milestone(i));
        // Object names use the English text, so they don't vary with the player's language. Two
        // milestones with the same English name would get the same object names.
        const std::string name(Strings::Get(text.name, Language::English));
        const float y = records::kFirstMilestoneY - records::kMilestoneStep * float(i);
        // Each milestone is built in its open state, with the open mark and colour. Its pointer is
        // kept so that it can be changed once the milestone is earned.
        recordsView.milestoneMarks.push_back(&ui::Label(
            scene, {.name = name + " Mark", .parent = &card, .pos = {records::kMarkX, y}, .size = records::kMarkSize,
                    .text = recordsText::kOpenMark, .fontSize = font::kCaption, .color = recordsView.openColor,
                    .bold = true}));
        // A label's position is its middle, so half the width is added to the left edge. For
        // example, a left edge at 100 and a width of 300 give 250, and the left-aligned text
        // starts at 100.
        recordsView.milestoneNames.push_back(&ui::Label(
            scene, {.name = name + " Name", .parent = &card,
                    .pos = {records::kNameLeft + records::kNameSize.x * 0.5f, y}, .size = records::kNameSize,
                    .text = text.name, .fontSize = font::kItemName, .align = TextLabel::Align::Left,
                    .color = recordsView.openColor, .bold = true, .shrinkToFit = true}));
        // The goal's text id travels with its arguments, so the numbers can be put into the
        // sentence. No pointer is kept, as this label looks the same whether or not the milestone
        // is earned.
        ui::Label(scene, {.name = name + " Goal", .parent = &card,
                          .pos = {records::kGoalLeft + records::kGoalSize.x * 0.5f, y}, .size = records::kGoalSize,
                          .text = ui::Words(text.goal, text.goalArgs), .fontSize = font::kSmallPrint, .align = TextLabel::Align::Left,
                          .color = style::kSmallPrint, .shrinkToFit = true});
    }
}

// Uses two nested groups: the outer one carries the component and the inner one what is seen.
// Fading the inner group thus leaves the component's own object alone.
void BuildMilestoneNotice(gf::Scene& scene, SceneRefs& refs, RecordsView& recordsView) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = ui::Group(scene, {.name = "Milestone Notice", .pos = milestone::kPos});
    gf::SceneObject& shown = ui::Group(scene, {.name = "Milestone Notice Panel", .parent = &root, .pos = milestone::kPos});
    auto& notice = root.AddComponent<MilestoneNotice>();
    // Starts at alpha 0, so the notice is invisible until the component raises it.
    notice.notice = &shown.AddComponent<gf::GroupAlpha>(0.0f);
    // Takes no touches, so a notice appearing during play doesn't block what lies under it.
    ui::Image(scene, {.name = "Milestone Notice Back", .parent = &shown, .pos = milestone::kPos,
                      .anchor = milestone::kAnchor, .size = milestone::kSize, .sprite = gf::MakeSprite("panel", art.panel),
                      .raycastTarget = false});
    ui::Label(scene, {.name = "Milestone Notice Star", .parent = &shown, .pos = {milestone::kStarX, milestone::kPos.y},
                      .anchor = milestone::kAnchor, .size = milestone::kStarSize, .text = recordsText::kEarnedMark,
                      .fontSize = font::kHeadline * 0.7f, .color = style::kTitle, .bold = true});
    // A fifth of the panel's height, added for the caption and subtracted for the name. With a
    // height of 100 the lines sit 20 above and 20 below the middle, 40 apart.
    const float lineDy = milestone::kSize.y * 0.2f;
    ui::Label(scene, {.name = "Milestone Notice Caption", .parent = &shown,
                      .pos = {milestone::kTextX, milestone::kPos.y + lineDy}, .anchor = milestone::kAnchor,
                      .size = milestone::kLineSize, .text = TextId::MilestoneCaption, .fontSize = font::kSmallPrint,
                      .color = style::kCaption, .bold = true});
    // Empty because one notice serves every milestone: the name is written in when there is
    // something to announce.
    notice.nameTxt = &ui::Label(scene, {.name = "Milestone Notice Name", .parent = &shown,
                                        .pos = {milestone::kTextX, milestone::kPos.y - lineDy},
                                        .anchor = milestone::kAnchor, .size = milestone::kLineSize, .text = "",
                                        .fontSize = font::kBody, .color = style::kText, .bold = true,
                                        .shrinkToFit = true});
    // The views a notice would stand over: it waits until they close.
    notice.waitWhile = {&refs.gameManager->pauseView->object(), recordsView.panel};
    // SceneRefs has no pointer to the settings view, so the scene is searched for it. The settings
    // must be built before this runs: if none is found, nothing is added and the notice won't wait
    // for that panel.
    for (const auto& o : scene.Objects())
        if (const auto* settings = o->GetComponent<SettingsView>()) notice.waitWhile.push_back(settings->panel);
    refs.playerRecords->notice = &notice;
}

}  // namespace

// BuildRecordsScene takes this button from refs.recordsButton, so the returned reference has to be
// stored there before that call.
gf::Button& BuildRecordsButton(gf::Scene& scene, gf::SceneObject& mainView) {
    return ui::Button(scene, {.name = "Records Button", .parent = &mainView, .pos = records::kOpenPos,
                              .size = records::kOpenSize,
                              .background = gf::MakeSprite("buttonWide", GameArt::Get().buttonWide),
                              .caption = TextId::Records, .captionShrinkToFit = true});
}

// Needs the manager with its pauseView set, the player's records and the records button in refs.
// The order inside matters too: colours, then cards, then the panel pointer, then the notice.
void BuildRecordsScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    // The component stays on an object that is always on, so the records fill it from the start.
    gf::SceneObject& root = ui::Group(scene, {.name = "Records"});
    auto& recordsView = root.AddComponent<RecordsView>();
    recordsView.records = refs.playerRecords;
    recordsView.openBtn = refs.recordsButton;
    recordsView.earnedColor = style::kTitle;
    // Must be set before BuildMilestones, which copies it into the labels it makes.
    recordsView.openColor = style::kSmallPrint;

    // A child of the always-on root, so switching this group off hides the screen without
    // switching off RecordsView.
    gf::SceneObject& view = ui::Group(scene, {.name = "Records View", .parent = &root});
    // As over the shop: the backdrop takes every touch and hides the main menu whole.
    ui::Image(scene, {.name = "Records Backdrop", .parent = &view, .anchor = layout::kScreenAnchor,
                      .size = layout::kScreen, .color = style::kBackdrop});
    // Comes after the backdrop to lie on top of it: the backdrop gives the plain colour, the veil
    // adds the shaded picture.
    ui::Image(scene, {.name = "Records Veil", .parent = &view, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kMenuVeil});
    ui::Label(scene, {.name = "Records Title", .parent = &view, .pos = records::kTitlePos,
                      .anchor = records::kTitleAnchor, .size = records::kTitleSize, .text = TextId::Records,
                      .fontSize = font::kViewTitle, .color = style::kTitle, .bold = true});
    // The same button serves the view and, further down, the back key, so both ways of closing
    // lead through one control.
    recordsView.closeBtn = &ui::IconButton(scene, {.name = "Records Close Button", .parent = &view,
                                               .pos = records::kClosePos, .anchor = records::kCloseAnchor,
                                               .icon = gf::MakeSprite("iconClose", art.iconClose)});
    BuildRuns(scene, view, recordsView);
    BuildMilestones(scene, view, recordsView);
    // The notice copies this pointer into its waiting list, so it has to be set before
    // BuildMilestoneNotice runs.
    recordsView.panel = &view;
    // Over the shop and the settings, so the back key closes it first.
    refs.gameManager->backKeyCloses.push_back(recordsView.closeBtn);
    // ScriptControls reaches the view through this pointer and dereferences it, so the records
    // must have it before that table is built.
    refs.playerRecords->view = &recordsView;

    // Comes last so that the notice lies over the records view as well.
    BuildMilestoneNotice(scene, refs, recordsView);
}
