/*
 * Checks the shop's layout on the 1950 by 1080 canvas through rectangles alone: a part must lie
 * inside its container and clear of its neighbours. The tests run on the game that ManagerFixture
 * sets up and reach the widgets through the manager's upgradesView. The two layout tests measure
 * without opening the shop, while the header test adds emeralds, refreshes the main view and
 * clicks its way in before it compares texts.
 */
#include "scene/ShopScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "scene/CanvasRects.h"
#include "menus/UpgradesView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Widget.h"

namespace {

using ShopScene = ManagerFixture;

TEST_F(ShopScene, EachCardHoldsItsPartsApartAndTheCardsStayApartOnTheCanvas) {
    const UpgradesView& shop = *Manager().upgradesView;
    const gf::Rect canvas{0, 0, 1950, 1080};
    const std::vector<gf::Rect> around = {RectOf(shop.buyBtn->object()), RectOf(shop.backBtn->object())};
    std::vector<gf::Rect> cards;
    for (const gf::Button* button : shop.upgradesButtons) {
        // The card is the button's parent, so the button is itself one of the children measured
        // below.
        const gf::SceneObject& card = *button->object().Parent();
        const gf::Rect cardRect = RectOf(card);
        EXPECT_TRUE(Inside(cardRect, canvas)) << card.Name();
        for (const gf::Rect& other : around) EXPECT_FALSE(Overlap(cardRect, other)) << card.Name();
        // Comparing with the earlier cards only covers every pair once and never sets a card
        // against itself.
        for (const gf::Rect& other : cards) EXPECT_FALSE(Overlap(cardRect, other)) << card.Name();
        cards.push_back(cardRect);

        // The button, the name, every pip, the price and the counts: each inside the card, none over another.
        std::vector<const gf::SceneObject*> parts;
        // Children without a Widget take no part in the layout check.
        for (const gf::SceneObject* child : card.Children())
            if (child->GetComponent<gf::Widget>()) parts.push_back(child);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(RectOf(*parts[i]), cardRect)) << parts[i]->Name();
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(RectOf(*parts[i]), RectOf(*parts[j])))
                    << parts[i]->Name() << " / " << parts[j]->Name();
        }
    }
}

// The selected item's line runs between the cards and the buy button, over neither; the buy
// button's caption stays inside the button, whatever it says.
TEST_F(ShopScene, TheItemsLineAndTheBuyCaptionKeepToTheirPlaces) {
    const UpgradesView& shop = *Manager().upgradesView;
    const gf::Rect line = shop.txtItemInfo->CanvasRect();
    EXPECT_TRUE(Inside(line, {0, 0, 1950, 1080}));
    for (const gf::Button* card : shop.itemCards) EXPECT_FALSE(Overlap(line, card->CanvasRect())) << card->object().Name();
    EXPECT_FALSE(Overlap(line, shop.buyBtn->CanvasRect()));
    EXPECT_TRUE(Inside(shop.txtBuy->CanvasRect(), shop.buyBtn->CanvasRect()));
    EXPECT_TRUE(shop.txtBuy->shrinkToFit) << "it grows with the emeralds missing";
    EXPECT_TRUE(shop.txtItemInfo->shrinkToFit) << "one line";
}

TEST_F(ShopScene, ItsHeaderCountsTheEmeraldsAsTheMainMenuDoes) {
    Manager().AddEmerals(1000);
    Manager().RefreshMainView();
    Click("GameManager.upgradesButton");
    Step();
    const gf::SceneObject* header = nullptr;
    for (const auto& o : engine.scene().Objects())
        if (o->Name() == "Upgrades Emeralds") header = o.get();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetComponent<gf::TextLabel>()->text, Manager().emeraldsOwnedTxt->text);
    // The two labels could agree and both be out of date, so the text is also held against the
    // manager's own count.
    EXPECT_EQ(header->GetComponent<gf::TextLabel>()->text, std::to_string(Manager().emeralds));
}

}  // namespace
