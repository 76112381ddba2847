#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Anchor.h"

/// Where the interface stands on the 1950 x 1080 canvas (centres of elements, y up), shared by
/// the menu, the HUD and every view over them, so a new view lines up with the others; and, on a
/// screen wider or taller than the field, which of the screen's edges each part keeps to. Menus
/// and panels stay centred with the field; what sits in a corner of the field keeps to that
/// corner of the screen.
namespace ui::layout {

using gf::Anchor;
using gf::Vec2;

inline constexpr Vec2 kCentre{975, 540};
/// A veil the size of the screen takes every touch, so nothing beneath it reacts; stretched to
/// the screen's edges, it covers a wider or taller screen whole.
inline constexpr Vec2 kScreen{1950, 1080};
inline constexpr Anchor kScreenAnchor = Anchor::kStretch;

inline constexpr Vec2 kSquareButton{130, 130};  // a menu's icon button
inline constexpr Vec2 kButtonIcon{96, 96};      // the icon on a square or round button
inline constexpr Vec2 kToggle{120, 60};

/// The main menu: the title, a card on either side of the start button, a row of settings.
namespace menu {
inline constexpr Vec2 kTitlePos{975, 935};
inline constexpr Vec2 kTitleSize{1200, 140};
inline constexpr Vec2 kCardSize{600, 580};
inline constexpr float kCardY = 520;
inline constexpr float kProfileCardX = 400;
inline constexpr float kEmeraldCardX = 1550;
inline constexpr Vec2 kStartPos{975, 590};
inline constexpr Vec2 kStartSize{440, 150};
inline constexpr Vec2 kUpgradesPos{975, 425};
inline constexpr Vec2 kUpgradesSize{400, 110};
inline constexpr Vec2 kExpBarSize{500, 36};
inline constexpr Vec2 kRewardPos{kEmeraldCardX, 450};
inline constexpr Vec2 kRewardSize{500, 190};
/// The settings along the bottom: each sound button with its volume beside it, then the
/// switches, each with its name on its left. Between the cards everything stays low, below the
/// notices that stand there.
inline constexpr float kSettingsRowY = 100;
inline constexpr Vec2 kMusicPos{95, kSettingsRowY};
inline constexpr Vec2 kMusicVolumePos{262, kSettingsRowY};
inline constexpr Vec2 kSoundPos{445, kSettingsRowY};
inline constexpr Vec2 kSoundVolumePos{612, kSettingsRowY};
inline constexpr Vec2 kVolumeSize{140, 24};
/// The steering switch between the names of its two modes: slingshot off, pull on.
inline constexpr Vec2 kSlingshotCaptionPos{800, kSettingsRowY};
inline constexpr Vec2 kSlingshotCaptionSize{170, 50};
inline constexpr Vec2 kPullTogglePos{950, kSettingsRowY};
inline constexpr Vec2 kPullCaptionPos{1065, kSettingsRowY};
inline constexpr Vec2 kPullCaptionSize{100, 50};
inline constexpr Vec2 kShakeCaptionPos{1200, kSettingsRowY};
inline constexpr Vec2 kShakeCaptionSize{150, 50};
inline constexpr Vec2 kShakeTogglePos{1340, kSettingsRowY};
inline constexpr Vec2 kVibrationCaptionPos{1500, kSettingsRowY};
inline constexpr Vec2 kVibrationCaptionSize{180, 50};
inline constexpr Vec2 kVibrationTogglePos{1655, kSettingsRowY};
inline constexpr Vec2 kHelpPos{1840, kSettingsRowY};
/// On a wider screen the row spreads with it: the sound settings keep to its bottom-left corner,
/// the steering switch to its bottom edge, the other switches and the help button to its
/// bottom-right corner.
inline constexpr Anchor kSoundAnchor = Anchor::kBottomLeft;
inline constexpr Anchor kSteeringAnchor = Anchor::kBottom;
inline constexpr Anchor kSwitchesAnchor = Anchor::kBottomRight;
/// The gear that opens the settings panel, in the top-right corner: the row along the bottom is full.
inline constexpr Vec2 kSettingsPos{1840, 985};
inline constexpr Anchor kSettingsAnchor = Anchor::kTopRight;
}  // namespace menu

/// The notice that a second back press quits: along the top edge, over the menus' titles' line,
/// clear of everything a finger presses.
namespace quit {
inline constexpr Vec2 kPos{975, 1040};
inline constexpr Vec2 kSize{620, 64};
}  // namespace quit

/// The help view: a wide panel over the menu, its title along the top, then two columns of
/// topics, each row a picture with a heading and a short line beside it.
namespace help {
inline constexpr Vec2 kPanelSize{1800, 960};
inline constexpr Vec2 kTitlePos{975, 955};
inline constexpr Vec2 kTitleSize{800, 80};
inline constexpr Vec2 kClosePos{1790, 940};
inline constexpr int kRows = 7;
inline constexpr float kColumnX[] = {115, 990};  // each column's left edge
inline constexpr float kFirstRowY = 830;          // below the close button's reach
inline constexpr float kRowStep = 116;
inline constexpr float kPictureDx = 60;   // the picture's centre, from the column's edge
inline constexpr float kTextDx = 125;     // the text's left edge, from the column's edge
inline constexpr Vec2 kTextSize{700, 44};
inline constexpr float kHeadingDy = 21;
inline constexpr float kLineDy = -23;
}  // namespace help

/// The in-run screen: lives, clock, emeralds and points along the top, the pause button in the
/// top-right corner, the ship's action buttons in the bottom-right one.
namespace hud {
inline constexpr float kTopRowY = 1020;
inline constexpr float kFirstLifeX = 70;
inline constexpr float kLifeSpacing = 64;
inline constexpr Vec2 kLifeSize{56, 56};
inline constexpr Vec2 kCounterSize{120, 70};  // minutes or seconds of the clock
inline constexpr Vec2 kMinutesPos{895, kTopRowY};
inline constexpr Vec2 kColonPos{975, kTopRowY + 3};  // a colon sits a little high on the digits
inline constexpr Vec2 kSecondsPos{1055, kTopRowY};
inline constexpr Vec2 kEmeraldIconPos{1330, kTopRowY};
inline constexpr Vec2 kEmeraldsPos{1480, kTopRowY};
inline constexpr Vec2 kPointsPos{1640, kTopRowY};
inline constexpr Vec2 kPausePos{1875, 1010};
inline constexpr Vec2 kPauseSize{100, 100};
inline constexpr Vec2 kSmallIcon{72, 72};  // the pause and emerald icons
/// The ship's round action buttons fan out from the fire button (slot 0) in the corner, all
/// within a right thumb's sweep and clear of each other: the laser (slot 1) beside it, the
/// boost (2) and the shield (3) above.
inline constexpr Vec2 kActionButtonSize{150, 150};
inline constexpr Vec2 kActionSlots[] = {{1800, 150}, {1590, 125}, {1640, 340}, {1830, 380}};
constexpr Vec2 ActionButtonPos(int slot) { return kActionSlots[slot]; }
/// A round badge with the charges left, on a button's upper right.
inline constexpr Vec2 kChargeBadgeOffset{52, 52};
inline constexpr Vec2 kChargeBadgeSize{52, 52};
/// The laser's use meter, a bar between the laser's button and the boost's, with the mark of its
/// state at its right end.
inline constexpr Vec2 kLaserMeterPos{1590, 222};
inline constexpr Vec2 kLaserMeterSize{140, 18};
inline constexpr Vec2 kLaserMarkPos{1690, 222};
inline constexpr Vec2 kLaserMarkSize{40, 40};
/// The shield's time left, a bar with its icon under the row of lives.
inline constexpr Vec2 kShieldIconPos{kFirstLifeX, 952};
inline constexpr Vec2 kShieldIconSize{48, 48};
inline constexpr Vec2 kShieldBarPos{270, 952};
inline constexpr Vec2 kShieldBarSize{320, 22};
/// The lives and the shield's bar keep to the top-left corner, the clock to the top edge, the
/// emeralds, points and pause button to the top-right corner, the action buttons to the
/// bottom-right one, under the right thumb. The left-handed layout mirrors all but the clock
/// (scene/components/LeftHandedLayout.h).
inline constexpr Anchor kLivesAnchor = Anchor::kTopLeft;
inline constexpr Anchor kClockAnchor = Anchor::kTop;
inline constexpr Anchor kCountersAnchor = Anchor::kTopRight;
inline constexpr Anchor kActionAnchor = Anchor::kBottomRight;
}  // namespace hud

/// A view over the run (game over): a veil over the playfield, a panel above the centre (the
/// notices stand below it), its title near the panel's top.
namespace overRun {
inline constexpr Vec2 kPanelPos{975, 630};
inline constexpr Vec2 kPanelSize{1000, 760};
inline constexpr Vec2 kTitlePos{975, 930};
inline constexpr Vec2 kTitleSize{800, 110};
}  // namespace overRun

/// The game-over view: the run's results in rows under the title (a caption on the left, the
/// value in the middle, a record's mark on the right), then the offer of an extra life, the way
/// back to the menu and the way into a new run.
namespace gameOver {
inline constexpr float kPointsRowY = 845;
inline constexpr float kTimeRowY = 785;
inline constexpr float kExperienceRowY = 725;
/// The run's place in the best runs, across the rows' width.
inline constexpr float kEntryY = 668;
inline constexpr Vec2 kEntrySize{800, 44};
inline constexpr float kLevelUpY = 620;
inline constexpr float kCaptionX = 690;
inline constexpr Vec2 kCaptionSize{260, 50};
inline constexpr float kValueX = 975;
inline constexpr Vec2 kValueSize{300, 60};
inline constexpr float kMarkX = 1265;
inline constexpr Vec2 kMarkSize{260, 44};
inline constexpr Vec2 kLevelUpSize{800, 50};
inline constexpr Vec2 kRewardPos{975, 510};
inline constexpr Vec2 kRewardSize{560, 160};
/// The way back to the menu and, beside it on the thumb's side, straight into a new run.
inline constexpr Vec2 kRestartPos{745, 345};
inline constexpr Vec2 kRestartSize{400, 120};
inline constexpr Vec2 kPlayAgainPos{1205, 345};
inline constexpr Vec2 kPlayAgainSize{400, 120};
}  // namespace gameOver

/// Over the running field: the lesson's hints and the points won.
namespace lesson {
/// The steering hint, high on the field, clear of the top row and of the ship's start.
inline constexpr Vec2 kSteeringPos{975, 790};
inline constexpr Vec2 kSteeringSize{900, 160};
/// The fire hint, left of the ship's buttons, pointing at the fire button.
inline constexpr Vec2 kFirePos{1230, 150};
inline constexpr Vec2 kFireSize{520, 120};
inline constexpr Vec2 kIconSize{84, 84};
/// The glow around the fire button while its hint is up: the selection frame around a round
/// action button.
inline constexpr Vec2 kRingSize{190, 190};
/// The steering hint stays with the field; the fire hint keeps to the fire button's corner.
inline constexpr Anchor kSteeringAnchor{};
inline constexpr Anchor kFireAnchor = hud::kActionAnchor;
}  // namespace lesson
inline constexpr Vec2 kPopupSize{320, 60};

/// The pause view: a wide panel over the run, the way on or out on its left, the settings in
/// rows on its right: a name on the left of each row, its control on the right.
namespace paused {
inline constexpr Vec2 kPanelSize{1500, 900};
inline constexpr Vec2 kTitlePos{975, 915};
inline constexpr Vec2 kTitleSize{800, 110};
inline constexpr float kLeftX = 560;
inline constexpr Vec2 kResumePos{kLeftX, 600};
inline constexpr Vec2 kResumeSize{440, 140};
inline constexpr Vec2 kMenuPos{kLeftX, 420};
inline constexpr Vec2 kMenuSize{440, 110};
inline constexpr Vec2 kDividerPos{870, 505};
inline constexpr Vec2 kDividerSize{3, 690};
inline constexpr float kCaptionX = 1080;  // the settings' names, left-aligned in their boxes
inline constexpr Vec2 kCaptionSize{300, 50};
inline constexpr float kRowStep = 100;
inline constexpr float kMusicRowY = 810;
inline constexpr float kSoundRowY = kMusicRowY - kRowStep;
inline constexpr float kPullRowY = kSoundRowY - kRowStep;
inline constexpr float kSpeedRowY = kPullRowY - kRowStep;
inline constexpr float kShakeRowY = kSpeedRowY - kRowStep;
inline constexpr float kVibrationRowY = kShakeRowY - kRowStep;
inline constexpr float kImmortalRowY = kVibrationRowY - kRowStep;
inline constexpr float kSwitchX = 1560;  // the toggles, flush right
inline constexpr float kSoundButtonX = 1300;  // the music and sound buttons, their volumes after them
inline constexpr Vec2 kSoundButtonSize{90, 90};
inline constexpr Vec2 kSoundIconSize{66, 66};
inline constexpr Vec2 kVolumeSize{250, 24};
inline constexpr float kVolumeX = 1530;
/// The steering switch between its two modes' names.
inline constexpr Vec2 kSlingshotCaptionPos{1330, kPullRowY};
inline constexpr Vec2 kSlingshotCaptionSize{170, 50};
inline constexpr Vec2 kPullTogglePos{1480, kPullRowY};
inline constexpr Vec2 kPullCaptionPos{1595, kPullRowY};
inline constexpr Vec2 kPullCaptionSize{100, 50};
inline constexpr Vec2 kSliderPos{1530, kSpeedRowY};
inline constexpr Vec2 kSliderSize{250, 24};
/// The gear to the settings panel, in the panel's top-right corner beside the title.
inline constexpr Vec2 kSettingsPos{1645, 910};
inline constexpr Vec2 kSettingsSize{100, 100};
inline constexpr Vec2 kSettingsIconSize{72, 72};
}  // namespace paused

/// The settings panel, over the main menu or the pause view: its title and close button along
/// the top, then a row per setting (its name and a line of small print on the left, its control
/// on the right); the last row is kept free for a setting still to come.
namespace settings {
inline constexpr Vec2 kPanelSize{1100, 780};
inline constexpr Vec2 kTitlePos{975, 855};
inline constexpr Vec2 kTitleSize{800, 80};
inline constexpr Vec2 kClosePos{1430, 845};
inline constexpr float kFirstRowY = 705;
inline constexpr float kRowStep = 135;
constexpr float RowY(int row) { return kFirstRowY - kRowStep * float(row); }
inline constexpr int kLeftHandedRow = 0;
inline constexpr int kTextSizeRow = 1;
inline constexpr int kReducedMotionRow = 2;
inline constexpr int kLanguageRow = 3;
inline constexpr float kCaptionX = 725;  // a row's name and small print, left-aligned in their boxes
inline constexpr Vec2 kCaptionSize{520, 56};
inline constexpr float kCaptionDy = 22;
inline constexpr Vec2 kNoteSize{520, 40};
inline constexpr float kNoteDy = -30;
inline constexpr float kControlX = 1290;
inline constexpr Vec2 kSliderSize{240, 24};
/// A small letter and a large one at the text size slider's ends.
inline constexpr float kSmallLetterX = 1110;
inline constexpr float kLargeLetterX = 1470;
inline constexpr Vec2 kLetterSize{60, 70};
/// The language buttons side by side right of the row's name, the one in use ticked above it.
inline constexpr float kFirstLanguageX = 1092;
inline constexpr float kLanguageStep = 168;
inline constexpr Vec2 kLanguageSize{160, 70};
inline constexpr Vec2 kLanguageMarkOffset{0, 54};
inline constexpr Vec2 kLanguageMarkSize{34, 34};
}  // namespace settings

/// The upgrade shop over the main menu: the emeralds owned, the title and the way back along the
/// top, eight item cards four to a row, the selected item's line and the buy button below them.
/// Each card holds the item's button on its left and a column of name, level and price on its
/// right; the whole card selects the item too.
namespace shop {
inline constexpr float kTopRowY = 985;
inline constexpr Vec2 kTitlePos{975, kTopRowY};
inline constexpr Vec2 kTitleSize{900, 110};
inline constexpr Vec2 kClosePos{1840, kTopRowY};
inline constexpr Vec2 kEmeraldIconPos{95, kTopRowY};
inline constexpr Vec2 kEmeraldIconSize{72, 72};
inline constexpr Vec2 kEmeraldsPos{295, kTopRowY};
inline constexpr Vec2 kEmeraldsSize{330, 90};
inline constexpr Vec2 kBuyPos{975, 120};
inline constexpr Vec2 kBuySize{420, 120};
inline constexpr Vec2 kBuyCaptionSize{380, 100};  // inside the button's rim
/// The selected item's line, across the shop between the cards and the buy button.
inline constexpr Vec2 kItemInfoPos{975, 222};
inline constexpr Vec2 kItemInfoSize{1700, 50};
inline constexpr float kColumnX[] = {285, 745, 1205, 1665};
inline constexpr float kRowY[] = {690, 390};
inline constexpr Vec2 kCardSize{440, 260};
inline constexpr Vec2 kItemSize{150, 150};
inline constexpr Vec2 kItemIconSize{104, 104};
inline constexpr Vec2 kBadgeSize{52, 52};       // the stopwatch over a duration's icon
inline constexpr Vec2 kBadgeOffset{42, -42};    // from the item's centre
inline constexpr Vec2 kFrameSize{170, 170};     // the selection frame around an item's button
// The rest of a card, from its centre.
inline constexpr float kItemDx = -125;
inline constexpr float kInfoDx = 85;
inline constexpr Vec2 kInfoSize{240, 50};
inline constexpr float kNameDy = 78;
inline constexpr float kLevelDy = 8;
inline constexpr float kPriceDy = -68;
/// A price stands right of the mark that says whether the emeralds owned cover it.
inline constexpr float kPriceDx = 108;
inline constexpr Vec2 kPriceSize{194, 50};
inline constexpr float kPriceMarkDx = -13;
inline constexpr Vec2 kPriceMarkSize{46, 46};
inline constexpr Vec2 kPipSize{26, 26};
inline constexpr float kPipStep = 30;
// A charge's count stands where a levelled item's pips do, after its caption.
inline constexpr Vec2 kOwnedCaptionOffset{-35, 0};
inline constexpr Vec2 kOwnedCaptionSize{130, 44};
inline constexpr Vec2 kOwnedOffset{85, 0};
inline constexpr Vec2 kOwnedSize{90, 50};
/// Until the first selection the frame waits off the canvas: nothing hides it.
inline constexpr Vec2 kFrameParked{-500, -500};
/// The top row's ends keep to the screen's top corners, the title to its top edge and the buy
/// button to its bottom edge; the cards stay centred.
inline constexpr Anchor kEmeraldsAnchor = Anchor::kTopLeft;
inline constexpr Anchor kTitleAnchor = Anchor::kTop;
inline constexpr Anchor kCloseAnchor = Anchor::kTopRight;
inline constexpr Anchor kBuyAnchor = Anchor::kBottom;
}  // namespace shop

/// The records over the main menu, as the shop stands: the title and the way back along the top,
/// the best runs on a card on the left, the milestones on a card on the right. The main menu's
/// button that opens them stands under the shop's.
namespace records {
inline constexpr Vec2 kOpenPos{975, 300};
inline constexpr Vec2 kOpenSize{400, 100};
inline constexpr float kTopRowY = 985;
inline constexpr Vec2 kTitlePos{975, kTopRowY};
inline constexpr Vec2 kTitleSize{900, 110};
inline constexpr Vec2 kClosePos{1840, kTopRowY};
inline constexpr float kCardY = 500;
inline constexpr float kCardHeight = 800;
inline constexpr float kHeadingY = 838;
inline constexpr Vec2 kHeadingSize{700, 70};
/// The best runs: a heading over the columns' names, then a row per run.
inline constexpr float kRunsX = 540;
inline constexpr Vec2 kRunsCardSize{940, kCardHeight};
inline constexpr float kColumnsY = 770;
inline constexpr float kFirstRunY = 712;
inline constexpr float kRunStep = 56;
inline constexpr float kPlaceX = 150;  // right-aligned: "10." ends where "1." does
inline constexpr Vec2 kPlaceSize{90, 50};
inline constexpr float kPointsX = 370;  // right-aligned, so the digits line up
inline constexpr Vec2 kPointsSize{260, 50};
inline constexpr float kTimeX = 630;
inline constexpr Vec2 kTimeSize{200, 50};
inline constexpr float kDateX = 860;
inline constexpr Vec2 kDateSize{260, 50};
inline constexpr Vec2 kNoRunsPos{kRunsX, 560};
inline constexpr Vec2 kNoRunsSize{840, 50};
/// The milestones, a row each: a star, the name, and what earns it.
inline constexpr float kMilestonesX = 1465;
inline constexpr Vec2 kMilestonesCardSize{870, kCardHeight};
inline constexpr float kFirstMilestoneY = 765;
inline constexpr float kMilestoneStep = 54;
inline constexpr float kMarkX = 1070;
inline constexpr Vec2 kMarkSize{50, 50};
inline constexpr float kNameLeft = 1100;  // the name and the goal are left-aligned in their boxes
inline constexpr Vec2 kNameSize{290, 44};
inline constexpr float kGoalLeft = 1400;
inline constexpr Vec2 kGoalSize{480, 44};
/// The title keeps to the screen's top edge and the way back to its top-right corner, as the
/// shop's do; the cards stay centred.
inline constexpr Anchor kTitleAnchor = Anchor::kTop;
inline constexpr Anchor kCloseAnchor = Anchor::kTopRight;
}  // namespace records

/// A milestone's notice: a small panel in the top-left corner, under the HUD's lives and the
/// shield's bar and clear of every view's panel and the shop's cards.
namespace milestone {
inline constexpr Vec2 kPos{255, 875};
inline constexpr Vec2 kSize{400, 96};
inline constexpr Vec2 kStarSize{70, 70};
inline constexpr float kStarX = kPos.x - kSize.x * 0.5f + 50;
inline constexpr float kTextX = kPos.x + 35;  // the lines' centre, clear of the star
inline constexpr Vec2 kLineSize{300, 36};
inline constexpr Anchor kAnchor = Anchor::kTopLeft;
}  // namespace milestone

/// The notice that no video is ready: between the main menu's cards and below the game-over
/// panel, so it reads the same over either.
namespace notice {
inline constexpr Vec2 kPos{975, 192};
inline constexpr Vec2 kSize{540, 100};
inline constexpr Vec2 kIconSize{68, 68};
inline constexpr float kIconX = kPos.x - 205;
inline constexpr float kTextX = kPos.x + 40;  // the text's centre, clear of the icon
inline constexpr Vec2 kTextSize{420, 40};
}  // namespace notice

}  // namespace ui::layout
