#pragma once

#include "platform/core/Math.h"
#include "scene/art/Palette.h"

/// The interface's colours and type sizes, shared by the menu, the HUD and every view over them.
/// The colours are the art's own, so a label matches the picture beside it.
namespace ui::style {

/// A colour of the art's palette as an interface tint (the same channels, straight alpha).
constexpr gf::Color Tint(art::Color c) { return {c.r, c.g, c.b, c.a}; }

inline constexpr gf::Color kText = Tint(art::palette::kIcon);             // values and plain text, white as the icons
inline constexpr gf::Color kTitle = Tint(art::palette::kGold);            // titles and the run's points
inline constexpr gf::Color kCaption = Tint(art::palette::kGoldLight);     // captions over a card's values
inline constexpr gf::Color kEmeralds = Tint(art::palette::kEmerald);      // every amount of emeralds
/// A price the emeralds owned do not reach yet: the same green, faded into the card.
inline constexpr gf::Color kEmeraldsOutOfReach = Tint(art::palette::kEmerald.WithAlpha(0.38f));
inline constexpr gf::Color kWarning = Tint(art::palette::kWarning);       // the end of a run
inline constexpr gf::Color kShield = Tint(art::palette::kCyan);           // the shield's bar, as its picture
/// The screenDim veil behind the menus, drawn as it is: nothing of the playfield shows through.
inline constexpr gf::Color kMenuVeil = gf::Color::Hex(0xFFFFFF);
/// The veil of a view over a run lets the frozen playfield show through a little.
inline constexpr gf::Color kRunVeil = gf::Color::Hex(0xFFFFFF, 0.85f);
/// Behind a view that covers the main menu whole (the shop): none of the menu's words show through.
inline constexpr gf::Color kBackdrop = Tint(art::palette::kSpaceTop);
inline constexpr gf::Color kSmallPrint = Tint(art::palette::kStarBlue);  // a caption beside a value
/// The slingshot's band from the ship to its aim.
inline constexpr gf::Color kAimBand = Tint(art::palette::kGold.WithAlpha(0.55f));
/// The flash over the whole screen when the ship blows up.
inline constexpr gf::Color kBlastFlash = gf::Color::Hex(0xFFF4D6, 0.7f);
/// A thin line between the parts of a panel.
inline constexpr gf::Color kDivider = Tint(art::palette::kGold.WithAlpha(0.35f));

}  // namespace ui::style

/// Font sizes in canvas units, by the role of the text.
namespace ui::font {

inline constexpr float kGameTitle = 120;     // the game's name on the menu
inline constexpr float kLevel = 110;         // the level on the profile card
inline constexpr float kViewTitle = 96;      // the title of a view over the run or the menu
inline constexpr float kHeadline = 80;       // the start, resume and buy buttons, the emeralds owned
inline constexpr float kPanelTitle = 64;     // the title of a panel, the shop's emeralds to spend
inline constexpr float kRecord = 60;         // the records on the profile card
inline constexpr float kCounter = 56;        // the HUD's clock and points
inline constexpr float kAmount = 52;         // an amount on a reward button
inline constexpr float kButton = 48;         // a wide button's caption, the HUD's emeralds
inline constexpr float kOffer = 46;          // an offer's name on a reward button
inline constexpr float kCaption = 40;        // a card's caption
inline constexpr float kPrice = 40;          // a price or a count on a shop card
inline constexpr float kIconCaption = 38;    // a caption beside an icon on a reward button
inline constexpr float kBody = 34;           // help lines, setting names, an offer's small print
inline constexpr float kRecordCaption = 32;  // the records' captions
inline constexpr float kSmallCaption = 30;   // the experience bar's caption, a notice's headline
inline constexpr float kItemName = 28;       // a shop item's name, a switch's name on the menu
inline constexpr float kPopup = 44;          // the "+N" over the field where points are won
inline constexpr float kSmallPrint = 26;     // a caption beside a value on a shop card, a notice's line

}  // namespace ui::font
