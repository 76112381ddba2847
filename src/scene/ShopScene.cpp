/*
 * Builds the upgrade shop as one tree of objects under a single view, then fills an UpgradesView
 * component with pointers to the parts it has to drive. A table holds each item's look; BuildCard
 * turns a row of it into a card, and the card's button, pips and price are handed on by the item's
 * index. The manager must already be in refs, because its emerald label is read during the build.
 * The order of creation also sets what lies over what, so steps here can't be swapped freely. The
 * view ends switched off, and the manager gets its address and its back button.
 */
#include "scene/ShopScene.h"

#include <array>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/Strings.h"
#include "menus/PriceMark.h"
#include "menus/UpgradesView.h"
#include "platform/scene/Scene.h"
#include "platform/ui/MirrorText.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::TextLabel;
using gf::Vec2;
namespace layout = ui::layout;
namespace shop = ui::layout::shop;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// What the scene shows of each item, in the shop's item order.
struct ItemLook {
    const char* name;
    TextId caption;
    const char* iconName;
    GameArt::ImagePtr GameArt::*icon;
    bool durationBadge;  // the stopwatch over the icon: a longer shield or boost
    int pips;            // 0: the item has no levels
    const char* price;   // the scene's text until the shop writes one
};

// UpgradesView's item constants index the cards built from these rows, so a row that moves here
// without its constant would put one item's price and pips on another's card. A new item needs
// more than a row: index 8 would ask for row 8 / 4 = 2 of shop::kRowY, which has only rows 0 and
// 1.
const std::array<ItemLook, UpgradesView::kItemCount> kItems{{
    {"Boost", TextId::Boost, "iconBoost", &GameArt::iconBoost, false, 0, "75000"},
    {"Shield", TextId::Shield, "iconShield", &GameArt::iconShield, false, 0, "12000"},
    {"Life", TextId::ExtraLife, "iconLife", &GameArt::iconLife, false, 5, ""},
    {"Slow Motion", TextId::SlowMotion, "iconSlowMotion", &GameArt::iconSlowMotion, false, 8, ""},
    {"Shield Duration", TextId::ShieldTime, "iconShield", &GameArt::iconShield, true, 8, ""},
    {"Boost Duration", TextId::BoostTime, "iconBoost", &GameArt::iconBoost, true, 8, ""},
    {"Movement", TextId::GlideSpeed, "iconGlide", &GameArt::iconGlide, false, 8, ""},
    {"Laser", TextId::Laser, "iconLaser", &GameArt::iconLaser, false, 0, "10000000"},
}};

// Scratch record of one built card, dropped when BuildShopScene returns. It owns none of the
// objects it points to; what the shop needs later has to be copied out of it.
struct Card {
    gf::SceneObject* object = nullptr;
    Vec2 centre{};
    gf::Button* card = nullptr;
    gf::Button* button = nullptr;
    // Left to right, so index 0 is the first level's pip; empty for an item without levels.
    std::vector<gf::UiImage*> pips{};
    gf::TextLabel* price = nullptr;
    /// Where the pips stand on a levelled item's card: a charge's count, the laser's ownership.
    Vec2 LevelPos() const { return {centre.x + shop::kInfoDx, centre.y + shop::kLevelDy}; }
};

// Beside a price, whether the emeralds owned cover it, as a shape.
void AddPriceMark(gf::Scene& scene, gf::TextLabel& price, Vec2 at) {
    const GameArt& art = GameArt::Get();
    // The component sits on the price's own object and gets the label, both sprites and the
    // picture to switch between them. The picture starts as the lock, so a price doesn't look
    // affordable before the component has judged it.
    auto& mark = price.object().AddComponent<PriceMark>();
    mark.price = &price;
    mark.affordable = gf::MakeSprite("iconCheck", art.iconCheck);
    mark.unaffordable = gf::MakeSprite("iconLock", art.iconLock);
    mark.mark = &ui::Image(scene, {.name = price.object().Name() + " Mark", .parent = &price.object(), .pos = at,
                                   .size = shop::kPriceMarkSize, .sprite = mark.unaffordable, .raycastTarget = false});
}

Card BuildCard(gf::Scene& scene, gf::SceneObject& view, const ItemLook& item, Vec2 at, const gf::SpritePtr& emptyPip) {
    const GameArt& art = GameArt::Get();
    const std::string name = item.name;
    // The whole card is a button too: a tap on its name or price selects the item as one on its icon does.
    gf::Button& whole = ui::Button(scene, {.name = name + " Card", .parent = &view, .pos = at, .size = shop::kCardSize,
                                           .background = gf::MakeSprite("panel", art.panel)});
    // The card's object becomes the parent of everything below, yet positions stay in canvas
    // units: in the first column the item's button is placed at x = 285 - 125 = 160, not at -125.
    Card card{.object = &whole.object(), .centre = at, .card = &whole};

    const Vec2 itemPos{at.x + shop::kItemDx, at.y};
    card.button = &ui::IconButton(scene, {.name = name + " Button", .parent = card.object, .pos = itemPos,
                                          .size = shop::kItemSize,
                                          .icon = gf::MakeSprite(item.iconName, art.*item.icon),
                                          .iconSize = shop::kItemIconSize});
    // Hung under the item's button after its icon, so it lies over the icon's lower right corner.
    // It takes no touches, which leaves that corner of the button working.
    if (item.durationBadge)
        ui::Image(scene, {.name = name + " Badge", .parent = &card.button->object(),
                          .pos = itemPos + shop::kBadgeOffset,
                          .size = shop::kBadgeSize, .sprite = gf::MakeSprite("iconStopwatch", art.iconStopwatch),
                          .raycastTarget = false});

    const float x = at.x + shop::kInfoDx;
    ui::Label(scene, {.name = name + " Name", .parent = card.object, .pos = {x, at.y + shop::kNameDy},
                      .size = shop::kInfoSize, .text = item.caption, .fontSize = font::kItemName,
                      .color = style::kCaption, .bold = true, .shrinkToFit = true});

    const Vec2 level = card.LevelPos();
    // Centres the row on the level's position. Eight pips reach 30 * 7 / 2 = 105 to either side:
    // in the first column, where level.x is 370, they run from 265 to 475. With no pips the loop
    // below makes nothing and this value goes unused.
    const float firstPip = level.x - shop::kPipStep * float(item.pips - 1) / 2;
    for (int i = 0; i < item.pips; ++i)
        card.pips.push_back(&ui::Image(scene, {.name = name + " Pip " + std::to_string(i + 1), .parent = card.object,
                                               .pos = {firstPip + shop::kPipStep * float(i), level.y},
                                               .size = shop::kPipSize, .sprite = emptyPip, .raycastTarget = false}));

    // A plain string rather than a TextId, so ui::Label adds no TranslatedText that would rewrite
    // the number when the language changes.
    card.price = &ui::Label(scene, {.name = name + " Price", .parent = card.object,
                                    .pos = {at.x + shop::kPriceDx, at.y + shop::kPriceDy}, .size = shop::kPriceSize,
                                    .text = item.price, .fontSize = font::kPrice, .color = style::kEmeralds, .bold = true,
                                    .shrinkToFit = true});
    // The mark spans -36 to 10 from the card's centre and the price's box starts at 11, so a price
    // of any length stays clear of it. Changing kPriceDx, kPriceSize or kPriceMarkDx alone can
    // make them overlap.
    AddPriceMark(scene, *card.price, {at.x + shop::kPriceMarkDx, at.y + shop::kPriceDy});
    return card;
}

/// A charge's count, where levelled items show their pips.
gf::TextLabel& ChargeCount(gf::Scene& scene, const Card& card) {
    // Right-aligned against a left-aligned count, so the two meet at a fixed gap: the caption's
    // box ends 30 right of the level's position and the count's begins at 40. Only the count is
    // returned, since the caption is never rewritten by the shop.
    ui::Label(scene, {.name = "Owned Caption", .parent = card.object,
                      .pos = card.LevelPos() + shop::kOwnedCaptionOffset,
                      .size = shop::kOwnedCaptionSize, .text = TextId::ChargesOwned, .fontSize = font::kSmallPrint,
                      .align = TextLabel::Align::Right, .color = style::kSmallPrint});
    return ui::Label(scene, {.name = "Owned", .parent = card.object, .pos = card.LevelPos() + shop::kOwnedOffset,
                             .size = shop::kOwnedSize, .text = "0", .fontSize = font::kPrice,
                             .align = TextLabel::Align::Left, .color = style::kText, .bold = true,
                             .shrinkToFit = true});
}

}  // namespace

void BuildShopScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    // Dereferenced without a check: refs.gameManager has to be set before this is called.
    GameManager& manager = *refs.gameManager;

    // A root of the scene. Everything the shop shows hangs under it, directly or through a card,
    // so switching this one object switches the whole shop.
    gf::SceneObject& view = ui::Group(scene, {.name = "Upgrades View"});
    // The backdrop takes every touch, so the main menu beneath stays out of reach, and hides it
    // whole: its words would show through a veil alone.
    ui::Image(scene, {.name = "Upgrades Backdrop", .parent = &view, .anchor = layout::kScreenAnchor,
                      .size = layout::kScreen, .color = style::kBackdrop});
    ui::Image(scene, {.name = "Upgrades Veil", .parent = &view, .anchor = layout::kScreenAnchor, .size = layout::kScreen,
                      .sprite = gf::MakeSprite("screenDim", art.screenDim), .color = style::kMenuVeil});
    ui::Label(scene, {.name = "Upgrades Title", .parent = &view, .pos = shop::kTitlePos, .anchor = shop::kTitleAnchor,
                      .size = shop::kTitleSize, .text = TextId::Upgrades, .fontSize = font::kViewTitle, .color = style::kTitle, .bold = true});

    // The emeralds to spend, as the main menu counts them.
    ui::Image(scene, {.name = "Upgrades Emeralds Icon", .parent = &view, .pos = shop::kEmeraldIconPos,
                      .anchor = shop::kEmeraldsAnchor, .size = shop::kEmeraldIconSize,
                      .sprite = gf::MakeSprite("emeraldIcon", art.emeraldIcon),
                      .raycastTarget = false});
    // The chain goes from the label to its object to attach the MirrorText. The manager's
    // emeraldsOwnedTxt is read at this moment, so it must be assigned before the shop is built.
    ui::Label(scene, {.name = "Upgrades Emeralds", .parent = &view, .pos = shop::kEmeraldsPos,
                      .anchor = shop::kEmeraldsAnchor, .size = shop::kEmeraldsSize,
                      .text = "0", .fontSize = font::kPanelTitle, .align = TextLabel::Align::Left,
                      .color = style::kEmeralds, .bold = true, .shrinkToFit = true})
        .object()
        .AddComponent<gf::MirrorText>()
        .source = manager.emeraldsOwnedTxt;

    auto& shopView = view.AddComponent<UpgradesView>();
    shopView.fullLvl = gf::MakeSprite("levelPipFull", art.levelPipFull);
    // Has to be set before the cards are built: BuildCard gives this sprite to every pip.
    shopView.emptyLvl = gf::MakeSprite("levelPipEmpty", art.levelPipEmpty);

    std::vector<Card> cards;
    for (size_t i = 0; i < kItems.size(); ++i) {
        // Fills the rows left to right, four to a row: item 6 goes to column 6 % 4 = 2 and row 6 /
        // 4 = 1, at (1205, 390).
        const Vec2 at{shop::kColumnX[i % 4], shop::kRowY[i / 4]};
        cards.push_back(BuildCard(scene, view, kItems[i], at, shopView.emptyLvl));
    }
    // The three lists keep the order of kItems, so one index finds an item's button, card and
    // price in all of them.
    for (const Card& card : cards) {
        shopView.upgradesButtons.push_back(card.button);
        shopView.itemCards.push_back(card.card);
        shopView.priceLabels.push_back(card.price);
    }
    // The same colour BuildCard gave the price labels, so a price looks the same before and after
    // the shop sets it to the normal colour.
    shopView.priceColor = style::kEmeralds;
    shopView.priceDimmedColor = style::kEmeraldsOutOfReach;

    // The charge cards have no pips in kItems, which leaves the level's place free for a count.
    shopView.txtBoostQuantity = &ChargeCount(scene, cards[UpgradesView::kBoostCharge]);
    shopView.txtShieldQuantity = &ChargeCount(scene, cards[UpgradesView::kShieldCharge]);
    // Copies the pointers, not the pictures, so the list outlives the local cards. Its length is
    // the pip count in kItems, five here and eight for the items below.
    shopView.lvlImgsLifes = cards[UpgradesView::kStartingLife].pips;
    shopView.txtCostLifes = cards[UpgradesView::kStartingLife].price;
    shopView.lvlImgsSlowMotion = cards[UpgradesView::kSlowMotion].pips;
    shopView.txtCostSlowMotion = cards[UpgradesView::kSlowMotion].price;
    shopView.lvlImgShieldDuration = cards[UpgradesView::kShieldDuration].pips;
    shopView.txtCostShieldDuration = cards[UpgradesView::kShieldDuration].price;
    shopView.lvlImgBoostDuration = cards[UpgradesView::kBoostDuration].pips;
    shopView.txtCostBoostDuration = cards[UpgradesView::kBoostDuration].price;
    shopView.lvlImgMovement = cards[UpgradesView::kMovement].pips;
    shopView.txtCostMovement = cards[UpgradesView::kMovement].price;
    shopView.txtLaserCost = cards[UpgradesView::kLaser].price;

    // The laser's card says it is owned, where levelled items show their pips.
    const Card& laser = cards[UpgradesView::kLaser];
    gf::TextLabel& owned = ui::Label(scene, {.name = "Laser Owned", .parent = laser.object, .pos = laser.LevelPos(),
                                             .size = shop::kInfoSize, .text = TextId::LaserOwnedMark, .fontSize = font::kSmallCaption,
                                             .color = style::kTitle, .bold = true});
    // The objects already gathered in refs come first, then the shop's own mark. The assignment
    // replaces the list, so it must precede the push_back, and anything added to refs.laserObjs
    // after this point doesn't reach the shop.
    shopView.laserObjs = refs.laserObjs;
    shopView.laserObjs.push_back(&owned.object());

    // Made after the cards, so the frame lies over the selected one.
    shopView.selectionBg = &ui::Image(scene, {.name = "Selection Frame", .parent = &view, .pos = shop::kFrameParked,
                                              .size = shop::kFrameSize,
                                              .sprite = gf::MakeSprite("selectionFrame", art.selectionFrame),
                                              .raycastTarget = false});
    // The selected item's line, between the cards and the buy button; the shop writes it.
    shopView.txtItemInfo = &ui::Label(scene, {.name = "Upgrades Item Info", .parent = &view, .pos = shop::kItemInfoPos,
                                              .size = shop::kItemInfoSize, .fontSize = font::kBody,
                                              .color = style::kText, .shrinkToFit = true});
    // Built without a caption because ui::Button returns only the button, while the shop needs the
    // label itself to rewrite. That label repeats the button's position and anchor, so both move
    // together on a screen of another aspect.
    shopView.buyBtn = &ui::Button(scene, {.name = "Buy Button", .parent = &view, .pos = shop::kBuyPos,
                                          .anchor = shop::kBuyAnchor, .size = shop::kBuySize,
                                          .background = gf::MakeSprite("buttonWide", art.buttonWide)});
    // Its caption also says what stands in the way of a purchase, so it shrinks to fit rather than wrap.
    shopView.txtBuy = &ui::Label(scene, {.name = "Buy Button Label", .parent = &shopView.buyBtn->object(),
                                         .pos = shop::kBuyPos, .anchor = shop::kBuyAnchor,
                                         .size = shop::kBuyCaptionSize, .text = TextId::Buy,
                                         .fontSize = font::kHeadline, .shrinkToFit = true});
    shopView.backBtn = &ui::IconButton(scene, {.name = "Upgrades Back Button", .parent = &view, .pos = shop::kClosePos,
                                               .anchor = shop::kCloseAnchor,
                                               .icon = gf::MakeSprite("iconClose", art.iconClose)});

    manager.upgradesView = &shopView;
    // Registers the same button a finger would press, so the back key has a way out of the shop
    // too.
    manager.backKeyCloses.push_back(shopView.backBtn);
    // Switched off, so the shop's creation waits for its first opening.
    view.SetActive(false);
}
