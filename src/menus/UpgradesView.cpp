/*
 * Sells eight items for emeralds and keeps the shop's labels in step with the game manager's
 * values. A tap sets selectedUpgrade; the buy button then reprices, tries to change one value on
 * the manager and pay for it, saves and refreshes. RefreshUI works out the levelled prices that
 * the purchase, the captions and the dimming read, so those prices mean nothing before its first
 * run. Between refreshes, each frame renews only the selection frame, the dimming and the buy
 * caption.
 */
#include "menus/UpgradesView.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/GameManager.h"
#include "game/NumberText.h"
#include "game/ScoringRules.h"
#include "game/Strings.h"
#include "platform/core/Math.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "ship/Player.h"
#include "ship/UpgradeEffects.h"

namespace {

// Base prices of the levelled items: the price of a level is (level)² × base.
constexpr int kLifeBase = 25000;
// By that formula, going from level 3 to level 4 costs 9 × 20000 = 180000.
constexpr int kSlowMotionBase = 20000;
constexpr int kShieldDurationBase = 14750;
constexpr int kBoostDurationBase = 17500;
constexpr int kMovementBase = 12500;
// A flat price, not a base: the laser has no levels and is bought once.
constexpr int kLaserCost = 10000000;

// Pips are only ever set to full: levels never go down. A value from a foreign profile
// beyond the pips fills them all rather than running past the list.
void FillPips(const std::vector<gf::UiImage*>& pips, std::int64_t full, const gf::SpritePtr& fullLvl) {
    // Both sides are signed 64-bit, so a level of 0, passed in as -1, gives a negative count and
    // the loop does nothing; as a size_t it would wrap to a huge number. A count of 12 on 8 pips
    // is cut to 8.
    const std::int64_t n = std::min<std::int64_t>(full, std::int64_t(pips.size()));
    for (std::int64_t i = 0; i < n; ++i) pips[size_t(i)]->sprite = fullLvl;
}

// A price is still worked out at the cap, where nothing can be bought for it, so words replace it.
std::string CostText(bool atCap, int cost) {
    return atCap ? std::string(Strings::Get(TextId::MaxLevelPrice)) : std::to_string(cost);
}

std::string Fill(TextId id, std::initializer_list<std::string> texts) { return Strings::Format(id, texts); }

// The level after this one, for asking the rules what it would give. The sum is taken in 64 bits,
// so the largest int32 cannot overflow before the clamp.
std::int32_t OneMore(std::int32_t level) { return gf::ClampToInt32(std::int64_t{level} + 1); }

// A time scale of 0.25 goes to the formatter as 25.
std::string Percent(float timeScale) { return NumberText::Short(double(timeScale) * 100); }

}  // namespace

void UpgradesView::OnCreate() {
    selectedUpgrade = kNoSelection;
    // The charges' prices are fixed here, replacing whatever the fields held; the levelled prices
    // come from RefreshUI.
    boostCost = 75000;
    shieldCost = 12000;

    buyBtn->AddListener([this] { BuyUpgrade(); });
    buyBtn->interactable = false;
    backBtn->AddListener([this] { CloseView(); });
    // Each listener keeps its own copy of i. The list must hold at least kItemCount buttons, while
    // the cards below may be fewer or none.
    for (int i = 0; i < kItemCount; ++i) upgradesButtons[size_t(i)]->AddListener([this, i] { SelectUpgrade(i); });
    for (size_t i = 0; i < itemCards.size(); ++i) itemCards[i]->AddListener([this, i] { SelectUpgrade(int(i)); });
}

void UpgradesView::OnFrame() {
    // The position is copied every frame rather than once on selection, so the frame stays with a
    // button that moves. kNoSelection is no index into the list and has to be skipped.
    if (selectedUpgrade != kNoSelection)
        selectionBg->object().SetPosition(upgradesButtons[size_t(selectedUpgrade)]->object().Position());
    // Emeralds come in from elsewhere too (a video watched from the main menu).
    ShowReach();
}

// Selecting changes no price and no level. The index must be 0 to 7, because OnFrame uses it
// unchecked to look up the button.
void UpgradesView::SelectUpgrade(int index) {
    gf::Log::Info(std::to_string(index));
    buyBtn->interactable = true;
    selectedUpgrade = index;
    ShowSelection();
    ShowReach();
}

void UpgradesView::BuyUpgrade() {
    if (selectedUpgrade == kNoSelection) return;
    RefreshUI();  // the prices of the current levels

    GameManager& gm = *GameManager::Instance;
    // The emerald test comes before any change, so the shop never drives emeralds below zero.
    auto buyCharge = [&gm](int& count, int cost) {
        if (gm.emeralds < cost) return false;
        count = gf::ClampToInt32(std::int64_t{count} + 1);  // a foreign profile's count may be at the top already
        gm.UseEmerals(cost);
        return true;
    };
    // The cap is tested as well as the emeralds: with a cap of 9, level 8 sells one more level and
    // level 9 none, at no charge. Being below the cap, the level needs no clamp.
    auto buyLevel = [&gm](int& level, int cap, int cost) {
        if (gm.emeralds < cost || level >= cap) return false;
        level += 1;
        gm.UseEmerals(cost);
        return true;
    };
    bool bought = false;
    switch (selectedUpgrade) {
        case kBoostCharge: bought = buyCharge(gm.boostAmmount, boostCost); break;
        case kShieldCharge: bought = buyCharge(gm.shieldsAmmount, shieldCost); break;
        case kStartingLife: bought = buyLevel(gm.startLife, kMaxStartLife, lifeCost); break;
        case kSlowMotion: bought = buyLevel(gm.slowTimeLvl, kMaxLevel, slowMotionCost); break;
        case kShieldDuration: bought = buyLevel(gm.shieldLvl, kMaxLevel, shieldDurationCost); break;
        case kBoostDuration: bought = buyLevel(gm.boostLvl, kMaxLevel, boostDurationCost); break;
        case kMovement: bought = buyLevel(gm.movementLvl, kMaxLevel, movementCost); break;
        case kLaser:
            // The test for 0 keeps an owned laser from being paid for twice.
            if (gm.emeralds >= kLaserCost && gm.laser == 0) {
                gm.laser = 1;
                gm.UseEmerals(kLaserCost);
                bought = true;
            }
            break;
        default: break;
    }
    // What stood in the way, tested before the refresh moves the prices on.
    const bool atCap = AtCap(selectedUpgrade);
    // Used only when a purchase was refused below the cap, which means too few emeralds, so it is
    // then above 0: a price of 80000 with 50000 owned gives 30000.
    const std::int64_t missing = std::int64_t{Price(selectedUpgrade)} - gm.emeralds;

    // Bought or not, the press is saved and shown.
    gm.SavePlayer();
    gm.RefreshMainView();
    // This must run before the refusal is written, since it rewrites the item line through
    // ShowSelection. The refusal then outlasts the following frames, because OnFrame leaves that
    // line alone.
    RefreshUI();
    // A press that buys nothing says why rather than nothing at all.
    if (!bought && selectedUpgrade >= 0 && selectedUpgrade < kItemCount)
        txtItemInfo->SetText(atCap ? std::string(Strings::Get(TextId::RefusedCap))
                                   : Fill(TextId::RefusedEmeralds, {std::to_string(missing)}));
}

void UpgradesView::RefreshUI() {
    const GameManager& gm = *GameManager::Instance;

    // Lives show one pip per life bought; the levels start at 1, so level n shows n - 1.
    FillPips(lvlImgsLifes, gm.startLife, fullLvl);
    // Widened before the subtraction, so no int32 level can overflow; level 9 fills eight pips.
    FillPips(lvlImgsSlowMotion, std::int64_t{gm.slowTimeLvl} - 1, fullLvl);
    FillPips(lvlImgShieldDuration, std::int64_t{gm.shieldLvl} - 1, fullLvl);
    FillPips(lvlImgBoostDuration, std::int64_t{gm.boostLvl} - 1, fullLvl);
    FillPips(lvlImgMovement, std::int64_t{gm.movementLvl} - 1, fullLvl);

    // The life count is one behind the level being bought, so one is added: from 0 the price is 1
    // × 25000, from 4 it is 25 × 25000 = 625000. The other levels start at 1 and go in as they
    // are.
    lifeCost = ScoringRules::UpgradeCost(gf::ClampToInt32(std::int64_t{gm.startLife} + 1), kLifeBase);
    slowMotionCost = ScoringRules::UpgradeCost(gm.slowTimeLvl, kSlowMotionBase);
    shieldDurationCost = ScoringRules::UpgradeCost(gm.shieldLvl, kShieldDurationBase);
    boostDurationCost = ScoringRules::UpgradeCost(gm.boostLvl, kBoostDurationBase);
    movementCost = ScoringRules::UpgradeCost(gm.movementLvl, kMovementBase);

    txtCostLifes->SetText(CostText(gm.startLife >= kMaxStartLife, lifeCost));
    txtCostSlowMotion->SetText(CostText(gm.slowTimeLvl >= kMaxLevel, slowMotionCost));
    txtCostShieldDuration->SetText(CostText(gm.shieldLvl >= kMaxLevel, shieldDurationCost));
    txtCostBoostDuration->SetText(CostText(gm.boostLvl >= kMaxLevel, boostDurationCost));
    txtCostMovement->SetText(CostText(gm.movementLvl >= kMaxLevel, movementCost));

    txtBoostQuantity->SetText(std::to_string(gm.boostAmmount));
    txtShieldQuantity->SetText(std::to_string(gm.shieldsAmmount));

    // The laser's label keeps the scene's price text until the laser is owned; the charges'
    // prices are never written.
    for (gf::SceneObject* o : laserObjs) {
        // The label is written inside the loop, so it changes only if laserObjs holds at least one
        // object; further passes write the same text.
        if (gm.laser >= 1) {
            o->SetActive(true);
            txtLaserCost->SetText(std::string(Strings::Get(TextId::MaxLevelPrice)));
        } else {
            o->SetActive(false);
        }
    }

    // Both come last because they read the costs set above, and the item line depends on levels a
    // purchase may just have changed.
    ShowSelection();
    ShowReach();
}

void UpgradesView::CloseView() { object().SetActive(false); }

// At the cap this still returns the stored price, so callers ask AtCap first. An index that is no
// item, kNoSelection included, costs 0.
int UpgradesView::Price(int item) const {
    switch (item) {
        case kBoostCharge: return boostCost;
        case kShieldCharge: return shieldCost;
        case kStartingLife: return lifeCost;
        case kSlowMotion: return slowMotionCost;
        case kShieldDuration: return shieldDurationCost;
        case kBoostDuration: return boostDurationCost;
        case kMovement: return movementCost;
        case kLaser: return kLaserCost;
        default: return 0;
    }
}

// The levelled items compare with >= so that a value already past its cap, as a foreign profile
// may hold, also counts as capped.
bool UpgradesView::AtCap(int item) const {
    const GameManager& gm = *GameManager::Instance;
    switch (item) {
        case kStartingLife: return gm.startLife >= kMaxStartLife;
        case kSlowMotion: return gm.slowTimeLvl >= kMaxLevel;
        case kShieldDuration: return gm.shieldLvl >= kMaxLevel;
        case kBoostDuration: return gm.boostLvl >= kMaxLevel;
        case kMovement: return gm.movementLvl >= kMaxLevel;
        case kLaser: return gm.laser != 0;  // bought only while it is 0
        default: return false;               // the charges have no cap
    }
}

std::string UpgradesView::ItemInfo(int item) const {
    using UE = UpgradeEffects;
    const GameManager& gm = *GameManager::Instance;
    // The ship supplies the base durations of shield and boost, so the manager's player must be
    // set before any item is described.
    const Player& ship = *gm.player;
    // Every number comes from the rules the run plays by: this level's, and the next one's.
    auto withNext = [&](const std::string& now, const std::string& next) {
        // Both texts are built before this choice, and at the cap the second is dropped. The
        // effect rules are therefore asked about a level past the cap too, such as 10.
        return Fill(TextId::Joined, {now, AtCap(item) ? std::string(Strings::Get(TextId::AtCap)) : next});
    };
    switch (item) {
        case kBoostCharge:
            return Fill(TextId::BoostCharge, {NumberText::Short(UE::BoostSeconds(ship.boostDurate, gm.boostLvl))});
        case kShieldCharge:
            return Fill(TextId::ShieldCharge, {std::to_string(UE::ShieldSeconds(ship.shieldDurate, gm.shieldLvl))});
        case kStartingLife:
            return withNext(Fill(TextId::StartingLife, {std::to_string(UE::StartingLives(gm.startLife))}),
                            Fill(TextId::NextLife, {std::to_string(UE::StartingLives(OneMore(gm.startLife)))}));
        case kSlowMotion:
            return withNext(Fill(TextId::SlowMotionInfo, {Percent(UE::SlowMotionScale(gm.slowTimeLvl))}),
                            Fill(TextId::NextSlowMotion, {Percent(UE::SlowMotionScale(OneMore(gm.slowTimeLvl)))}));
        case kShieldDuration: {
            const std::int32_t now = UE::ShieldSeconds(ship.shieldDurate, gm.shieldLvl);
            // The line tells the gain, not the new total: 6 s now and 8 s at the next level would
            // give 2.
            const std::int64_t gain = std::int64_t{UE::ShieldSeconds(ship.shieldDurate, OneMore(gm.shieldLvl))} - now;
            return withNext(Fill(TextId::ShieldDuration, {std::to_string(now)}),
                            Fill(TextId::NextShield, {std::to_string(gain)}));
        }
        case kBoostDuration: {
            const float now = UE::BoostSeconds(ship.boostDurate, gm.boostLvl);
            // The difference stays a float and goes through NumberText::Short, as std::to_string
            // would print 0.5 as 0.500000.
            const float gain = UE::BoostSeconds(ship.boostDurate, OneMore(gm.boostLvl)) - now;
            return withNext(Fill(TextId::BoostDuration, {NumberText::Short(now)}),
                            Fill(TextId::NextBoost, {NumberText::Short(gain)}));
        }
        case kMovement:
            return withNext(Fill(TextId::GlideInfo, {NumberText::Short(UE::GlideSeconds(gm.movementLvl))}),
                            Fill(TextId::NextGlide, {NumberText::Short(UE::GlideSeconds(OneMore(gm.movementLvl)))}));
        case kLaser: {
            const std::string laser(Strings::Get(TextId::LaserInfo));
            // With no next level to describe, the laser's line stands alone until it is owned.
            return AtCap(item) ? Fill(TextId::Joined, {laser, std::string(Strings::Get(TextId::LaserOwned))}) : laser;
        }
        default: return {};
    }
}

// Writing this line also wipes a refusal left by the last press of buy.
void UpgradesView::ShowSelection() {
    txtItemInfo->SetText(selectedUpgrade == kNoSelection ? std::string(Strings::Get(TextId::ShopPrompt)) : ItemInfo(selectedUpgrade));
}

void UpgradesView::ShowReach() {
    const GameManager& gm = *GameManager::Instance;
    for (size_t i = 0; i < priceLabels.size(); ++i) {
        const int item = int(i);
        // A capped item keeps the normal colour however few emeralds are left, since there is
        // nothing more to afford.
        priceLabels[i]->color = !AtCap(item) && gm.emeralds < Price(item) ? priceDimmedColor : priceColor;
    }
    // With nothing selected the caption is the plain one. The last branch is reached only below
    // the cap with too few emeralds, so the number it shows is above 0.
    if (selectedUpgrade == kNoSelection || (!AtCap(selectedUpgrade) && gm.emeralds >= Price(selectedUpgrade)))
        txtBuy->SetText(std::string(Strings::Get(TextId::Buy)));
    else if (AtCap(selectedUpgrade))
        txtBuy->SetText(std::string(Strings::Get(TextId::MaxedOut)));
    else
        txtBuy->SetText(Fill(TextId::NeedMore, {std::to_string(std::int64_t{Price(selectedUpgrade)} - gm.emeralds)}));
}
