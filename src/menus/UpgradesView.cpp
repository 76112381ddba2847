#include "menus/UpgradesView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/GameManager.h"
#include "game/ScoringRules.h"
#include "platform/core/Math.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace {

// Base prices of the levelled items: the price of a level is (level)² × base.
constexpr int kLifeBase = 25000;
constexpr int kSlowMotionBase = 20000;
constexpr int kShieldDurationBase = 14750;
constexpr int kBoostDurationBase = 17500;
constexpr int kMovementBase = 12500;
constexpr int kLaserCost = 10000000;

constexpr const char* kMaxLevelText = "Max level";

// Pips are only ever set to full: levels never go down. A value from a foreign profile
// beyond the pips fills them all rather than running past the list.
void FillPips(const std::vector<gf::UiImage*>& pips, std::int64_t full, const gf::SpritePtr& fullLvl) {
    const std::int64_t n = std::min<std::int64_t>(full, std::int64_t(pips.size()));
    for (std::int64_t i = 0; i < n; ++i) pips[size_t(i)]->sprite = fullLvl;
}

std::string CostText(bool atCap, int cost) { return atCap ? kMaxLevelText : std::to_string(cost); }

}  // namespace

void UpgradesView::OnCreate() {
    selectedUpgrade = kNoSelection;
    boostCost = 75000;
    shieldCost = 12000;

    buyBtn->AddListener([this] { BuyUpgrade(); });
    buyBtn->interactable = false;
    backBtn->AddListener([this] { CloseView(); });
    for (int i = 0; i < kItemCount; ++i) upgradesButtons[size_t(i)]->AddListener([this, i] { SelectUpgrade(i); });
}

void UpgradesView::OnFrame() {
    if (selectedUpgrade != kNoSelection)
        selectionBg->object().SetPosition(upgradesButtons[size_t(selectedUpgrade)]->object().Position());
}

void UpgradesView::SelectUpgrade(int index) {
    gf::Log::Info(std::to_string(index));
    buyBtn->interactable = true;
    selectedUpgrade = index;
}

void UpgradesView::BuyUpgrade() {
    if (selectedUpgrade == kNoSelection) return;
    RefreshUI();  // the prices of the current levels

    GameManager& gm = *GameManager::Instance;
    // The emerald test comes before any change, so the shop never drives emeralds below zero.
    auto buyCharge = [&gm](int& count, int cost) {
        if (gm.emeralds < cost) return;
        count = gf::ClampToInt32(std::int64_t{count} + 1);  // a foreign profile's count may be at the top already
        gm.UseEmerals(cost);
    };
    auto buyLevel = [&gm](int& level, int cap, int cost) {
        if (gm.emeralds < cost || level >= cap) return;
        level += 1;
        gm.UseEmerals(cost);
    };
    switch (selectedUpgrade) {
        case kBoostCharge: buyCharge(gm.boostAmmount, boostCost); break;
        case kShieldCharge: buyCharge(gm.shieldsAmmount, shieldCost); break;
        case kStartingLife: buyLevel(gm.startLife, kMaxStartLife, lifeCost); break;
        case kSlowMotion: buyLevel(gm.slowTimeLvl, kMaxLevel, slowMotionCost); break;
        case kShieldDuration: buyLevel(gm.shieldLvl, kMaxLevel, shieldDurationCost); break;
        case kBoostDuration: buyLevel(gm.boostLvl, kMaxLevel, boostDurationCost); break;
        case kMovement: buyLevel(gm.movementLvl, kMaxLevel, movementCost); break;
        case kLaser:
            if (gm.emeralds >= kLaserCost && gm.laser == 0) {
                gm.laser = 1;
                gm.UseEmerals(kLaserCost);
            }
            break;
        default: break;
    }

    // Bought or not, the press is saved and shown.
    gm.SavePlayer();
    gm.RefreshMainView();
    RefreshUI();
}

void UpgradesView::RefreshUI() {
    const GameManager& gm = *GameManager::Instance;

    // Lives show one pip per life bought; the levels start at 1, so level n shows n - 1.
    FillPips(lvlImgsLifes, gm.startLife, fullLvl);
    FillPips(lvlImgsSlowMotion, std::int64_t{gm.slowTimeLvl} - 1, fullLvl);
    FillPips(lvlImgShieldDuration, std::int64_t{gm.shieldLvl} - 1, fullLvl);
    FillPips(lvlImgBoostDuration, std::int64_t{gm.boostLvl} - 1, fullLvl);
    FillPips(lvlImgMovement, std::int64_t{gm.movementLvl} - 1, fullLvl);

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
        if (gm.laser >= 1) {
            o->SetActive(true);
            txtLaserCost->SetText(kMaxLevelText);
        } else {
            o->SetActive(false);
        }
    }
}

void UpgradesView::CloseView() { object().SetActive(false); }
