#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class Button;
class SceneObject;
class TextLabel;
class UiImage;
}  // namespace gf

/// The upgrade shop on its view's object: an item is selected by its button (or anywhere on its
/// card) and bought with emeralds by the buy button. Every value it reads and changes lives on
/// the game manager. Beyond the rules, it explains itself: the selected item's line says what it
/// does and what the next level gives, a price out of reach is dimmed, and the buy button's
/// caption says what stands in the way of a purchase.
class UpgradesView : public gf::Component {
public:
    /// Item indices: positions in `upgradesButtons` and values of `selectedUpgrade`.
    static constexpr int kBoostCharge = 0;
    static constexpr int kShieldCharge = 1;
    static constexpr int kStartingLife = 2;
    static constexpr int kSlowMotion = 3;
    static constexpr int kShieldDuration = 4;
    static constexpr int kBoostDuration = 5;
    static constexpr int kMovement = 6;
    static constexpr int kLaser = 7;
    static constexpr int kItemCount = 8;
    static constexpr int kNoSelection = 99;
    /// Caps: a levelled item is bought only while its value is below them.
    static constexpr int kMaxStartLife = 5;
    static constexpr int kMaxLevel = 9;

    gf::Button* backBtn = nullptr;
    /// Not interactable until the first item is selected.
    gf::Button* buyBtn = nullptr;
    std::vector<gf::Button*> upgradesButtons;  ///< one per item, by item index
    /// Selection frame, kept on the selected item's button.
    gf::UiImage* selectionBg = nullptr;
    int selectedUpgrade = kNoSelection;
    int boostCost = 75000;
    int shieldCost = 12000;
    int lifeCost = 0;
    std::vector<gf::UiImage*> lvlImgsLifes;  ///< one pip per starting life (at least 5)
    gf::TextLabel* txtCostLifes = nullptr;
    int slowMotionCost = 0;
    std::vector<gf::UiImage*> lvlImgsSlowMotion;  ///< one pip per level above 1 (at least 8), as the next three
    gf::TextLabel* txtCostSlowMotion = nullptr;
    int shieldDurationCost = 0;
    std::vector<gf::UiImage*> lvlImgShieldDuration;
    gf::TextLabel* txtCostShieldDuration = nullptr;
    int boostDurationCost = 0;
    std::vector<gf::UiImage*> lvlImgBoostDuration;
    gf::TextLabel* txtCostBoostDuration = nullptr;
    int movementCost = 0;
    std::vector<gf::UiImage*> lvlImgMovement;
    gf::TextLabel* txtCostMovement = nullptr;
    gf::TextLabel* txtBoostQuantity = nullptr;
    gf::TextLabel* txtShieldQuantity = nullptr;
    /// Keeps the scene's price text until the laser is owned, then reads "Max level".
    gf::TextLabel* txtLaserCost = nullptr;
    /// Pip look of a level not yet bought: the pips start with it and nothing assigns it.
    gf::SpritePtr emptyLvl;
    gf::SpritePtr fullLvl;
    /// Shown only while the laser is owned (the laser button and its indicators).
    std::vector<gf::SceneObject*> laserObjs;

    // Beyond the rules: a shop that explains itself
    /// The item cards, by item index: a tap anywhere on one selects its item, as its button does.
    std::vector<gf::Button*> itemCards;
    /// One line under the cards: what the selected item does and what its next level gives, or
    /// that it is at its cap; after a press of buy that bought nothing, why.
    gf::TextLabel* txtItemInfo = nullptr;
    /// The buy button's caption: "BUY", the emeralds the selected item still needs, or that it is
    /// at its cap.
    gf::TextLabel* txtBuy = nullptr;
    /// Every item's price label, by item index (the charges' and the laser's keep the scene's
    /// text): drawn in `priceColor`, or `priceDimmedColor` while the emeralds do not reach.
    std::vector<gf::TextLabel*> priceLabels;
    gf::Color priceColor{};
    gf::Color priceDimmedColor{};

    /// Every field above, for the state dump and the scripts (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("backBtn", backBtn);
        v("buyBtn", buyBtn);
        v("upgradesButtons", upgradesButtons);
        v("selectionBg", selectionBg, gf::view::AsObject{});
        v("selectedUpgrade", selectedUpgrade);
        v("boostCost", boostCost);
        v("shieldCost", shieldCost);
        v("lifeCost", lifeCost);
        v("lvlImgsLifes", lvlImgsLifes, gf::view::FullOrEmpty{fullLvl});
        v("txtCostLifes", txtCostLifes);
        v("slowMotionCost", slowMotionCost);
        v("lvlImgsSlowMotion", lvlImgsSlowMotion, gf::view::FullOrEmpty{fullLvl});
        v("txtCostSlowMotion", txtCostSlowMotion);
        v("shieldDurationCost", shieldDurationCost);
        v("lvlImgShieldDuration", lvlImgShieldDuration, gf::view::FullOrEmpty{fullLvl});
        v("txtCostShieldDuration", txtCostShieldDuration);
        v("boostDurationCost", boostDurationCost);
        v("lvlImgBoostDuration", lvlImgBoostDuration, gf::view::FullOrEmpty{fullLvl});
        v("txtCostBoostDuration", txtCostBoostDuration);
        v("movementCost", movementCost);
        v("lvlImgMovement", lvlImgMovement, gf::view::FullOrEmpty{fullLvl});
        v("txtCostMovement", txtCostMovement);
        v("txtBoostQuantity", txtBoostQuantity);
        v("txtShieldQuantity", txtShieldQuantity);
        v("txtLaserCost", txtLaserCost);
        v("emptyLvl", emptyLvl);
        v("fullLvl", fullLvl);
        v("laserObjs", laserObjs);
        // Beyond the rules
        v("itemCards", itemCards);
        v("txtItemInfo", txtItemInfo);
        v("txtBuy", txtBuy);
    }

    void OnCreate() override;
    void OnFrame() override;

    /// Logs the index and makes the buy button interactable.
    void SelectUpgrade(int index);
    /// Buys the selected item when it is affordable and below its cap; with a selection it
    /// always saves and refreshes, bought or not.
    void BuyUpgrade();
    /// Pips, prices, labels, charge counts and the laser's objects from the manager's values.
    void RefreshUI();
    /// Closes the shop; the selection stays for the next opening.
    void CloseView();

    /// What buying `item` costs now, by the prices of the last refresh.
    int Price(int item) const;
    /// Whether `item` can be bought no more: a levelled item at its cap, the laser once owned.
    bool AtCap(int item) const;
    /// The selected item's line: what it does, by the rules' values, and what the next level gives.
    std::string ItemInfo(int item) const;

private:
    /// The selected item's line, or the prompt to select one.
    void ShowSelection();
    /// The prices' dimming and the buy button's caption, from the emeralds owned now.
    void ShowReach();
};
