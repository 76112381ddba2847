/*
 * Checks the upgrade shop by pressing its named controls as a player would, then reading the
 * manager's counters, the view's labels, colours and pips, and the profile file on disk. Emeralds
 * and levels are set straight on the manager before the shop is opened, so a case can start from a
 * chosen balance without earning it. Table-driven suites run one body over many items by reaching
 * the manager's fields through member pointers. The launch cases at the end work in a different
 * order: a profile is written first and the game started afterwards, because they look at what
 * start-up makes of stored values.
 */
#include "menus/UpgradesView.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace {

/// The main menu after the first frame, with the shop one click away.
class Shop : public ManagerFixture {
protected:
    // Goes through the manager on each call and keeps no pointer, so a case can go on using it
    // after returning to the main menu.
    UpgradesView& View() { return *Manager().upgradesView; }

    void Open() { Click("GameManager.upgradesButton"); }
    // The item constants double as indices into the view's button list: Select(5) presses
    // "UpgradesView.upgradesButtons[5]". Reordering that list without the constants would make
    // these cases press the wrong item.
    void Select(int item) { Click("UpgradesView.upgradesButtons[" + std::to_string(item) + "]"); }
    // Needs a selection first, since the buy button is not interactable until an item is chosen.
    void Buy() { Click("UpgradesView.buyBtn"); }

    /// Whether a press saved: the profile file is removed first, so only a save brings it back.
    void ForgetSavedProfile() { ASSERT_TRUE(std::filesystem::remove(ProfilePath())); }
    // Tells something about a press only after ForgetSavedProfile() has removed the earlier file;
    // otherwise an older save would answer true.
    bool Saved() { return std::filesystem::exists(ProfilePath()); }

    // Counts the pips showing the full sprite, wherever they stand in the row. The caller passes
    // the view's own fullLvl, so the count follows whichever sprite the view uses.
    static int FullPips(const std::vector<gf::UiImage*>& pips, const gf::SpritePtr& full) {
        int n = 0;
        for (const gf::UiImage* pip : pips) n += pip->sprite == full ? 1 : 0;
        return n;
    }
};

// The view stays inactive throughout, so these texts come from start-up and not from opening the
// shop. The amounts are the first prices: no life bought yet, and the other upgrades at level 1.
TEST_F(Shop, StartUpFillsTheLabelsOfAFreshProfileBeforeTheShopIsOpened) {
    EXPECT_FALSE(View().object().ActiveInHierarchy());
    EXPECT_EQ(View().txtCostLifes->text, "25000");
    EXPECT_EQ(View().txtCostSlowMotion->text, "20000");
    EXPECT_EQ(View().txtCostShieldDuration->text, "14750");
    EXPECT_EQ(View().txtCostBoostDuration->text, "17500");
    EXPECT_EQ(View().txtCostMovement->text, "12500");
    EXPECT_EQ(View().txtBoostQuantity->text, "0");
    EXPECT_EQ(View().txtShieldQuantity->text, "0");
    // The laser's and the charges' prices are the scene's own text.
    EXPECT_EQ(View().txtLaserCost->text, "10000000");
    // A level of 1 fills no pip: for the levelled upgrades the number of full pips is the level
    // less one, while for lives it is the number bought, which starts at 0.
    for (const auto* pips : {&View().lvlImgsLifes, &View().lvlImgsSlowMotion, &View().lvlImgShieldDuration,
                             &View().lvlImgBoostDuration, &View().lvlImgMovement})
        EXPECT_EQ(FullPips(*pips, View().fullLvl), 0);
    // Without this guard an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(View().laserObjs.empty());
    for (const gf::SceneObject* o : View().laserObjs) EXPECT_FALSE(o->ActiveSelf()) << o->Name();
}

TEST_F(Shop, TheUpgradesButtonOpensItAndBackClosesItKeepingTheSelection) {
    Open();
    ASSERT_TRUE(View().object().ActiveInHierarchy());
    EXPECT_EQ(View().selectedUpgrade, UpgradesView::kNoSelection);
    EXPECT_FALSE(View().buyBtn->interactable);

    Select(UpgradesView::kMovement);
    Step();
    // Read after a Step(), so the frame has had a game frame in which to reach the chosen button;
    // the same wait precedes the second reading, which makes the two comparable.
    const gf::Vec3 frame = View().selectionBg->object().Position();
    Click("UpgradesView.backBtn");
    EXPECT_FALSE(View().object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());

    Open();
    Step();
    EXPECT_EQ(View().selectedUpgrade, UpgradesView::kMovement);
    EXPECT_TRUE(View().buyBtn->interactable);
    EXPECT_EQ(View().selectionBg->object().Position(), frame);
}

TEST_F(Shop, SelectingLogsTheIndexFreesTheBuyButtonAndMovesTheFrameThere) {
    Open();
    Step();
    // Where the frame rests before anything is selected. Comparing with it at the end proves that
    // the frame moved, and did not merely happen to stand on button 5 from the start.
    const gf::Vec3 parked = View().selectionBg->object().Position();
    Select(5);
    // Looks at the last log line, so it has to come straight after the press, before further steps
    // could log something else.
    EXPECT_EQ(gf::Log::Lines().back().text, "5");
    EXPECT_TRUE(View().buyBtn->interactable);
    EXPECT_EQ(View().selectedUpgrade, 5);
    Step();
    EXPECT_EQ(View().selectionBg->object().Position(), View().upgradesButtons[5]->object().Position());
    EXPECT_NE(View().selectionBg->object().Position(), parked);
}

TEST_F(Shop, BuyingWithoutASelectionDoesNothingAtAll) {
    Open();
    // Click() reports whether the button accepted the press; with nothing selected it must refuse.
    EXPECT_FALSE(View().buyBtn->Click());

    Manager().emeralds = 50000000;
    Manager().slowTimeLvl = 5;  // not yet shown: a refresh would change the price label
    ForgetSavedProfile();
    // Called directly, because the disabled button would not pass a press on. At level 5 slow
    // motion costs 20000 × 25 = 500000, so a label still reading 20000 shows that no refresh took
    // place, and the missing file that nothing was saved.
    View().BuyUpgrade();
    EXPECT_EQ(Manager().emeralds, 50000000);
    EXPECT_EQ(View().txtCostSlowMotion->text, "20000");
    EXPECT_FALSE(Saved());
}

// One purchase of each item at a given level: the price, and what the purchase changes.
struct Purchase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    int item;
    // A pointer to the manager's field, so that one test body can set and read a different counter
    // for each row.
    int GameManager::*value;
    int before;  // the value the purchase starts from
    // Written out by hand rather than taken from the shop, so that an unintended change to a price
    // formula shows up as a failure.
    int price;
};

class ShopPurchase : public Shop, public testing::WithParamInterface<Purchase> {};

TEST_P(ShopPurchase, ExactlyThePriceBuysItAndLeavesNoEmeralds) {
    const Purchase& p = GetParam();
    // Set without a RefreshUI(), so for the balance to end at exactly 0 the shop must charge by
    // this level and not by the prices shown at start-up.
    Manager().*p.value = p.before;
    Manager().emeralds = p.price;
    Open();
    Select(p.item);
    Buy();
    // The laser is either owned or not, so its result is stated as 1; the other items count one up
    // from where they began.
    EXPECT_EQ(Manager().*p.value, p.item == UpgradesView::kLaser ? 1 : p.before + 1);
    EXPECT_EQ(Manager().emeralds, 0);
    // Checked before it is dereferenced below, so a missing save fails here instead of breaking
    // the run.
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->emeralds, 0);
    EXPECT_EQ(Manager().emeraldsOwnedTxt->text, "0");
}

TEST_P(ShopPurchase, OneEmeraldShortBuysNothingButStillSaves) {
    const Purchase& p = GetParam();
    Manager().*p.value = p.before;
    Manager().emeralds = p.price - 1;
    Open();
    Select(p.item);
    // Removed as late as possible, after opening and selecting, so that only the press on the buy
    // button can bring the file back.
    ForgetSavedProfile();
    Buy();
    EXPECT_EQ(Manager().*p.value, p.before);
    EXPECT_EQ(Manager().emeralds, p.price - 1);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(SavedProfile()->emeralds, p.price - 1);
}

// Out of reach, the item says so before and after a press: its price dimmed, the buy button
// and the item's line counting the emeralds missing. Within reach, none of it.
TEST_P(ShopPurchase, OneEmeraldShortThePriceDimsAndTheRefusalSaysWhatIsMissing) {
    const Purchase& p = GetParam();
    Manager().*p.value = p.before;
    Manager().emeralds = p.price - 1;
    View().RefreshUI();  // the prices of that level, as the shop would show them
    Open();
    Select(p.item);
    // Price labels share the item indices with the buttons. The reference is kept so that the same
    // label can be read again once the balance is enough.
    const gf::TextLabel& price = *View().priceLabels[size_t(p.item)];
    EXPECT_EQ(price.color, View().priceDimmedColor);
    EXPECT_EQ(View().txtBuy->text, "NEED 1 MORE");
    Buy();
    EXPECT_EQ(View().txtItemInfo->text, "Not enough emeralds: 1 more needed");
    EXPECT_EQ(View().txtBuy->text, "NEED 1 MORE");

    // The last missing emerald arrives without a press or a RefreshUI(): a single frame must be
    // enough for the view to notice the new balance and restore colour and button text.
    Manager().emeralds = p.price;
    Step();
    EXPECT_EQ(price.color, View().priceColor);
    EXPECT_EQ(View().txtBuy->text, "BUY");
}

// Levelled upgrades cost their first price times the square of the current level: slow motion at
// level 8 is 20000 × 64 = 1280000, movement at level 5 is 12500 × 25 = 312500. Lives start from 0
// and so use the square of the next one: with 4 bought, 25000 × 25 = 625000. Charges have a flat
// price, which is why a boost charge costs 75000 with 4 already held.
INSTANTIATE_TEST_SUITE_P(
    Items, ShopPurchase,
    testing::Values(Purchase{"BoostCharge", UpgradesView::kBoostCharge, &GameManager::boostAmmount, 4, 75000},
                    Purchase{"ShieldCharge", UpgradesView::kShieldCharge, &GameManager::shieldsAmmount, 0, 12000},
                    Purchase{"FirstLife", UpgradesView::kStartingLife, &GameManager::startLife, 0, 25000},
                    Purchase{"FifthLife", UpgradesView::kStartingLife, &GameManager::startLife, 4, 625000},
                    Purchase{"SlowMotion1", UpgradesView::kSlowMotion, &GameManager::slowTimeLvl, 1, 20000},
                    Purchase{"SlowMotion8", UpgradesView::kSlowMotion, &GameManager::slowTimeLvl, 8, 1280000},
                    Purchase{"ShieldDuration1", UpgradesView::kShieldDuration, &GameManager::shieldLvl, 1, 14750},
                    Purchase{"ShieldDuration8", UpgradesView::kShieldDuration, &GameManager::shieldLvl, 8, 944000},
                    Purchase{"BoostDuration1", UpgradesView::kBoostDuration, &GameManager::boostLvl, 1, 17500},
                    Purchase{"BoostDuration8", UpgradesView::kBoostDuration, &GameManager::boostLvl, 8, 1120000},
                    Purchase{"Movement1", UpgradesView::kMovement, &GameManager::movementLvl, 1, 12500},
                    Purchase{"Movement5", UpgradesView::kMovement, &GameManager::movementLvl, 5, 312500},
                    Purchase{"Movement8", UpgradesView::kMovement, &GameManager::movementLvl, 8, 800000},
                    Purchase{"Laser", UpgradesView::kLaser, &GameManager::laser, 0, 10000000}),
    [](const auto& info) { return std::string(info.param.name); });

// An item at its cap: however rich, nothing is bought, the press still saves.
struct Cap {
    const char* name;
    int item;
    int GameManager::*value;
    // The value at which the item stops being sold: 5 bought lives, level 9 for the four levelled
    // upgrades, 1 for the laser.
    int cap;
};

class ShopCap : public Shop, public testing::WithParamInterface<Cap> {};

TEST_P(ShopCap, BuysNothingMoreButStillSaves) {
    const Cap& c = GetParam();
    Manager().*c.value = c.cap;
    // More than the dearest item costs, so a refusal can only come from the cap.
    Manager().emeralds = 50000000;
    Open();
    Select(c.item);
    ForgetSavedProfile();
    Buy();
    EXPECT_EQ(Manager().*c.value, c.cap);
    EXPECT_EQ(Manager().emeralds, 50000000);
    EXPECT_TRUE(Saved());
}

TEST_P(ShopCap, SaysSoOnTheBuyButtonAndAPressSaysWhyItBoughtNothing) {
    const Cap& c = GetParam();
    Manager().*c.value = c.cap;
    // With no emeralds both reasons to refuse apply, and the cap must win: the button reads "MAX
    // LEVEL" rather than naming a missing sum, and the price is not dimmed.
    Manager().emeralds = 0;
    Open();
    Select(c.item);
    EXPECT_EQ(View().txtBuy->text, "MAX LEVEL");
    EXPECT_EQ(View().priceLabels[size_t(c.item)]->color, View().priceColor) << "nothing left to afford";
    // A copy, taken before the press below replaces the label's text with the refusal.
    const std::string line = View().txtItemInfo->text;
    EXPECT_TRUE(line.ends_with("; max level") || line.ends_with("; owned")) << line;
    Buy();
    EXPECT_EQ(View().txtItemInfo->text, "Already at the top level: nothing more to buy");
}

// The two charges have no row here because they can be bought without limit; ChargesHaveNoCap
// covers them.
INSTANTIATE_TEST_SUITE_P(Items, ShopCap,
                         testing::Values(Cap{"StartingLife", UpgradesView::kStartingLife, &GameManager::startLife, 5},
                                         Cap{"SlowMotion", UpgradesView::kSlowMotion, &GameManager::slowTimeLvl, 9},
                                         Cap{"ShieldDuration", UpgradesView::kShieldDuration,
                                             &GameManager::shieldLvl, 9},
                                         Cap{"BoostDuration", UpgradesView::kBoostDuration, &GameManager::boostLvl, 9},
                                         Cap{"Movement", UpgradesView::kMovement, &GameManager::movementLvl, 9},
                                         Cap{"Laser", UpgradesView::kLaser, &GameManager::laser, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap anywhere on a card selects its item, as one on its icon does: on its name, its level,
// its price or an empty corner.
TEST_F(Shop, ATapAnywhereOnACardSelectsItsItem) {
    Open();
    Step();
    const UpgradesView& v = View();
    for (int item = 0; item < UpgradesView::kItemCount; ++item) {
        const gf::Rect card = v.itemCards[size_t(item)]->CanvasRect();
        const gf::Rect icon = v.upgradesButtons[size_t(item)]->CanvasRect();
        const gf::Rect price = v.priceLabels[size_t(item)]->CanvasRect();
        // Points are worked out from the live rectangles, so the case survives a change of layout
        // as long as the price stays inside its card. With y pointing up, card.y + card.h - 30
        // lies 30 units below the card's top edge, and the corner is 12 units in from the bottom
        // left.
        const struct {
            const char* name;
            gf::Vec2 at;
        } spots[] = {
            {"name", {price.x + price.w / 2, card.y + card.h - 30}},
            {"level", {price.x + price.w / 2, card.y + card.h / 2}},
            {"price", {price.x + price.w / 2, price.y + price.h / 2}},
            {"corner", {card.x + 12, card.y + 12}},
            {"icon", {icon.x + icon.w / 2, icon.y + icon.h / 2}},
        };
        for (const auto& spot : spots) {
            // Cleared before each tap, or the selection left by the previous spot on the same card
            // would pass for this one's.
            View().selectedUpgrade = UpgradesView::kNoSelection;
            // Press and release fall in separate frames, as a finger's would, and the selection is
            // read only after the frame that handles the release.
            Touch(0, gf::TouchPhase::Began, spot.at.x, spot.at.y);
            Step();
            Touch(0, gf::TouchPhase::Ended, spot.at.x, spot.at.y);
            Step();
            EXPECT_EQ(View().selectedUpgrade, item) << "item " << item << ", its " << spot.name;
        }
    }
    EXPECT_TRUE(View().buyBtn->interactable);
    // Scripts reach a card by its field's name, as they reach the item buttons.
    Click("UpgradesView.itemCards[6]");
    // Index 6 is the movement item. The loop above ended on the last item's card, so this
    // selection has to come from the scripted click.
    EXPECT_EQ(View().selectedUpgrade, UpgradesView::kMovement);
}

// The line under the cards says what the selected item does and what its next level gives, by
// the numbers of the rules the run plays by (a shield of 10 + 2 × level run seconds, a boost of
// 5 + 0.77 × level real seconds, slow motion at 0.5 − 0.025 × level, a glide of 0.6 − 0.05 × level
// game seconds, 3 + bought lives).
struct ItemLine {
    const char* name;
    int item;
    // The field the sentence depends on, which for the charges is not their count: the rows for a
    // boost or shield charge set the duration level, since the line tells how long one charge
    // lasts.
    int GameManager::*value;
    int level;
    // The whole expected text, compared exactly, so units, punctuation and rounding are part of
    // the check.
    const char* line;
};

class ShopItemLine : public Shop, public testing::WithParamInterface<ItemLine> {};

TEST_P(ShopItemLine, SaysWhatTheItemDoesAndWhatTheNextLevelGives) {
    const ItemLine& row = GetParam();
    Manager().*row.value = row.level;
    Open();
    // The hint shown while nothing is selected; it also proves that the line compared below was
    // written by the selection.
    EXPECT_EQ(View().txtItemInfo->text, "Tap an item to see what it gives");
    Select(row.item);
    EXPECT_EQ(View().txtItemInfo->text, row.line);
}

// Worked from the rules above: a boost at level 8 lasts 5 + 0.77 × 8 = 11.16 s, a shield at level
// 3 lasts 10 + 2 × 3 = 16 s, slow motion at level 1 runs at 0.5 - 0.025 = 47.5%, and a glide at
// level 9 takes 0.6 - 0.45 = 0.15 s. Trailing zeros are dropped, as in "45%" and "0.5 s". Capped
// rows end in "max level" or "owned" instead of a next level.
INSTANTIATE_TEST_SUITE_P(
    Items, ShopItemLine,
    testing::Values(
        ItemLine{"BoostCharge", UpgradesView::kBoostCharge, &GameManager::boostLvl, 1,
                 "One boost for the boost button: 5.77 s at triple speed, enemy ships destroyed"},
        ItemLine{"ShieldCharge", UpgradesView::kShieldCharge, &GameManager::shieldLvl, 3,
                 "One shield for the shield button: 16 s without harm"},
        ItemLine{"FirstLife", UpgradesView::kStartingLife, &GameManager::startLife, 0,
                 "Every run starts with 3 lives; next level: 4 lives"},
        ItemLine{"AllLives", UpgradesView::kStartingLife, &GameManager::startLife, 5,
                 "Every run starts with 8 lives; max level"},
        ItemLine{"SlowMotion1", UpgradesView::kSlowMotion, &GameManager::slowTimeLvl, 1,
                 "Aiming slows time to 47.5% speed; next level: 45%"},
        ItemLine{"SlowMotion9", UpgradesView::kSlowMotion, &GameManager::slowTimeLvl, 9,
                 "Aiming slows time to 27.5% speed; max level"},
        ItemLine{"ShieldDuration1", UpgradesView::kShieldDuration, &GameManager::shieldLvl, 1,
                 "A shield lasts 12 s; next level: +2 s of shield"},
        ItemLine{"BoostDuration8", UpgradesView::kBoostDuration, &GameManager::boostLvl, 8,
                 "A boost lasts 11.16 s; next level: +0.77 s of boost"},
        ItemLine{"Movement1", UpgradesView::kMovement, &GameManager::movementLvl, 1,
                 "A glide to the target takes 0.55 s; next level: 0.5 s"},
        ItemLine{"Movement9", UpgradesView::kMovement, &GameManager::movementLvl, 9,
                 "A glide to the target takes 0.15 s; max level"},
        ItemLine{"Laser", UpgradesView::kLaser, &GameManager::laser, 0,
                 "Hold the laser button: two beams destroy what they stay on"},
        ItemLine{"LaserOwned", UpgradesView::kLaser, &GameManager::laser, 1,
                 "Hold the laser button: two beams destroy what they stay on; owned"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the line says is what the next run gets: the shield it promises is the one the ship makes.
TEST_F(Shop, TheShieldItPromisesIsTheOneTheNextRunMakes) {
    Manager().shieldLvl = 4;
    Open();
    Select(UpgradesView::kShieldDuration);
    EXPECT_EQ(View().txtItemInfo->text, "A shield lasts 18 s; next level: +2 s of shield");
    Click("UpgradesView.backBtn");
    StartSafeRun();
    // Level 4 gives 10 + 2 × 4 = 18 seconds, the figure in the line above. Whole numbers this
    // small are exact in a float, so plain equality holds.
    EXPECT_EQ(Ship().effectiveShieldDurate, 18.0f);
}

TEST_F(Shop, TheFifthLifeTurnsItsLabelIntoMaxLevelWithFivePips) {
    Manager().startLife = 4;
    // Enough for the fifth life at 625000, with 75000 left over: the purchase must subtract the
    // price and not just empty the balance.
    Manager().emeralds = 700000;
    Open();
    Select(UpgradesView::kStartingLife);
    Buy();
    EXPECT_EQ(Manager().startLife, 5);
    EXPECT_EQ(Manager().emeralds, 75000);
    EXPECT_EQ(View().txtCostLifes->text, "Max level");
    EXPECT_EQ(FullPips(View().lvlImgsLifes, View().fullLvl), 5);
    EXPECT_EQ(SavedProfile()->startLife, 5);
}

// Nine levels but eight pips, because level 1 is what a player starts with and has no pip of its
// own.
TEST_F(Shop, SlowMotionAtLevelNineReadsMaxLevelWithAllEightPipsFull) {
    Manager().slowTimeLvl = 8;
    Manager().emeralds = 1280000;
    Open();
    Select(UpgradesView::kSlowMotion);
    Buy();
    EXPECT_EQ(Manager().slowTimeLvl, 9);
    EXPECT_EQ(View().txtCostSlowMotion->text, "Max level");
    EXPECT_EQ(FullPips(View().lvlImgsSlowMotion, View().fullLvl), 8);
}

TEST_F(Shop, EachLevelBoughtFillsOnePipAndShowsTheNextPrice) {
    // Exactly 280000, the first price times 1, 4 and 9. Charging any step by the wrong level would
    // leave a remainder or refuse a purchase.
    Manager().emeralds = 20000 + 80000 + 180000;  // levels 1, 2 and 3
    Open();
    Select(UpgradesView::kSlowMotion);
    for (int bought = 1; bought <= 3; ++bought) {
        Buy();
        EXPECT_EQ(FullPips(View().lvlImgsSlowMotion, View().fullLvl), bought);
    }
    EXPECT_EQ(Manager().slowTimeLvl, 4);
    EXPECT_EQ(Manager().emeralds, 0);
    // The price for going on from level 4: 20000 × 16. It is refreshed even though the balance is
    // now 0.
    EXPECT_EQ(View().slowMotionCost, 320000);
    EXPECT_EQ(View().txtCostSlowMotion->text, "320000");
}

TEST_F(Shop, ChargesHaveNoCap) {
    Manager().shieldsAmmount = 7;
    // Pays for three charges and falls one emerald short of a fourth. Of the four presses below
    // three succeed, taking 7 to 10, and the last must leave the 11999 untouched.
    Manager().emeralds = 3 * 12000 + 11999;
    Open();
    Select(UpgradesView::kShieldCharge);
    for (int press = 0; press < 4; ++press) Buy();
    EXPECT_EQ(Manager().shieldsAmmount, 10);
    EXPECT_EQ(Manager().emeralds, 11999);
    EXPECT_EQ(View().txtShieldQuantity->text, "10");
    // The charges' prices are never written to a label.
    EXPECT_EQ(View().shieldCost, 12000);
}

TEST_F(Shop, TheBoughtLaserShowsItsObjectsAtOnceAndAfterEveryLaterStart) {
    Manager().emeralds = 10000000;
    Open();
    Select(UpgradesView::kLaser);
    Buy();
    EXPECT_EQ(View().txtLaserCost->text, "Max level");
    for (const gf::SceneObject* o : View().laserObjs) EXPECT_TRUE(o->ActiveSelf()) << o->Name();

    // Returning to the menu and stepping two frames lets start-up run before the laser's label and
    // objects are looked at again.
    Manager().BackToMainMenu();
    Step(2);
    EXPECT_EQ(Manager().laser, 1);
    EXPECT_EQ(View().txtLaserCost->text, "Max level");
    for (const gf::SceneObject* o : View().laserObjs) EXPECT_TRUE(o->ActiveSelf()) << o->Name();
}

// Unlike Shop, this fixture does not start the game by itself: a case writes its profile and then
// calls Launch(). View() may be used only after that.
class ShopOnLaunch : public ManagerLaunchFixture {
protected:
    UpgradesView& View() { return *Manager().upgradesView; }
};

TEST_F(ShopOnLaunch, AProfileOwningTheLaserShowsItsObjectsFromTheFirstFrame) {
    PlayerData owner;
    owner.laser = 1;
    WriteProfile(owner);
    Launch();
    // The shop has not been opened, so the label and objects checked next were set from the
    // profile at start-up.
    EXPECT_FALSE(View().object().ActiveInHierarchy());
    EXPECT_EQ(View().txtLaserCost->text, "Max level");
    ASSERT_FALSE(View().laserObjs.empty());
    for (const gf::SceneObject* o : View().laserObjs) EXPECT_TRUE(o->ActiveSelf()) << o->Name();
}

TEST_F(ShopOnLaunch, LevelsBeyondThePipsFillThemAllRatherThanRunningPastThem) {
    // A foreign profile: more than the shop ever sells.
    PlayerData foreign;
    // Far above the cap of 5 lives. The level of 1000 below likewise exceeds the eight slow-motion
    // pips, so filling by level must stop at the end of each row.
    foreign.startLife = 40;
    foreign.slowTimeLvl = 1000;
    foreign.movementLvl = -3;
    WriteProfile(foreign);
    Launch();
    const UpgradesView& v = View();
    for (const gf::UiImage* pip : v.lvlImgsLifes) EXPECT_EQ(pip->sprite, v.fullLvl);
    for (const gf::UiImage* pip : v.lvlImgsSlowMotion) EXPECT_EQ(pip->sprite, v.fullLvl);
    for (const gf::UiImage* pip : v.lvlImgMovement) EXPECT_EQ(pip->sprite, v.emptyLvl);
    EXPECT_EQ(v.txtCostLifes->text, "Max level");
    EXPECT_EQ(v.txtCostSlowMotion->text, "Max level");
    // The price uses the square of the level, so -3 gives 12500 × 9 = 112500, while the pips treat
    // a level below 1 as none filled.
    EXPECT_EQ(v.txtCostMovement->text, "112500");
}

// A profile may hold any value: the shop's sums stay defined at the top of the range.
TEST_F(ShopOnLaunch, CountsAtTheTopOfTheirRangeStayThere) {
    PlayerData foreign;
    // One more than this does not fit in an int, and signed overflow is undefined in C++, so
    // neither the next life's price nor the purchase of a charge may simply add 1.
    foreign.startLife = INT_MAX;
    foreign.boostAmmount = INT_MAX;
    foreign.emeralds = INT_MAX;
    WriteProfile(foreign);
    Launch();
    EXPECT_EQ(View().txtCostLifes->text, "Max level");
    // Control names are spelled out because this fixture does not derive from Shop and lacks its
    // Open(), Select() and Buy().
    Click("GameManager.upgradesButton");
    Click("UpgradesView.upgradesButtons[" + std::to_string(UpgradesView::kBoostCharge) + "]");
    Click("UpgradesView.buyBtn");
    // The count stays at its maximum after the press instead of wrapping round to a negative
    // number, and the label shows the same value.
    EXPECT_EQ(Manager().boostAmmount, INT_MAX);
    EXPECT_EQ(View().txtBoostQuantity->text, std::to_string(INT_MAX));
}

}  // namespace
