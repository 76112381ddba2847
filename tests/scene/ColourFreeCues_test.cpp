#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/ManagerFixture.h"
#include "menus/PriceMark.h"
#include "menus/UpgradesView.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "scene/components/LaserStateMark.h"
#include "ship/LaserBtnScript.h"

namespace {

/// A pixel's lightness, 0 to 1, laid over the night sky the HUD and the menus stand on.
double Lightness(uint32_t p) {
    constexpr double kSky[] = {0x03 / 255.0, 0x05 / 255.0, 0x0D / 255.0};
    const double a = gf::Image::Alpha(p) / 255.0;
    const double rgb[] = {gf::Image::Red(p) / 255.0, gf::Image::Green(p) / 255.0, gf::Image::Blue(p) / 255.0};
    double out = 0;
    for (int i = 0; i < 3; ++i) out += (i == 0 ? 0.299 : i == 1 ? 0.587 : 0.114) * (rgb[i] * a + kSky[i] * (1 - a));
    return out;
}

/// The share of pixels that stand clearly lighter in one picture than in the other, seen in
/// grey: how far two looks differ to an eye that tells no hues apart.
double GreyDifference(const gf::Image& a, const gf::Image& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += std::abs(Lightness(a.At(x, y)) - Lightness(b.At(x, y))) > 0.25;
    return double(differ) / double(a.width * a.height);
}

class Cues : public ManagerLaunchFixture {
public:
    /// A profile with the laser owned and emeralds for the cheaper items only.
    void LaunchWithLaserAndSomeEmeralds() {
        PlayerData p;
        p.laser = 1;
        p.emeralds = 20000;
        WriteProfile(p);
        Launch();
    }
    const gf::UiImage& MarkOf(const gf::TextLabel* price) { return *price->object().GetComponent<PriceMark>()->mark; }
    using GameFixture::Click;
    using GameFixture::Get;
    using GameFixture::Step;
    using ManagerFixture::Manager;
    using ManagerFixture::StartSafeRun;
};

/// A state shown by colour, and the pictures its two sides wear.
struct Cue {
    const char* name;
    std::function<std::pair<gf::SpritePtr, gf::SpritePtr>(Cues&)> looks;
};

const Cue kCues[] = {
    {"LaserFiringAndResting",
     [](Cues& f) {
         f.StartSafeRun();
         LaserBtnScript& laser = f.Get<LaserBtnScript>();
         const gf::UiImage& mark = *laser.object().GetComponent<LaserStateMark>()->mark;
         EXPECT_EQ(laser.chargeIndicatorTop->color, LaserBtnScript::kIdleTint);
         gf::SpritePtr resting = mark.sprite;
         laser.OnPointerDown();
         f.Step();
         EXPECT_EQ(laser.chargeIndicatorTop->color, LaserBtnScript::kFiringTint);
         gf::SpritePtr firing = mark.sprite;
         laser.OnPointerUp();
         f.Step();
         EXPECT_EQ(mark.sprite, resting) << "resting again once let go";
         return std::pair{firing, resting};
     }},
    {"HeartsFullAndEmpty",
     [](Cues& f) {
         f.StartSafeRun();
         const GameManager& m = f.Manager();
         return std::pair{m.lifesUI.front()->sprite, m.lifesUI.back()->sprite};
     }},
    {"PricesAffordableAndNot",
     [](Cues& f) {
         f.Click("GameManager.upgradesButton");
         f.Step();
         const UpgradesView& shop = *f.Manager().upgradesView;
         // 20000 emeralds cover the first slow-motion level (20000) and not a starting life (25000).
         return std::pair{f.MarkOf(shop.txtCostSlowMotion).sprite, f.MarkOf(shop.txtCostLifes).sprite};
     }},
};

class ColourFreeCue : public Cues, public testing::WithParamInterface<Cue> {};

// Each state the interface shows by colour shows by its picture too: its two looks are different
// pictures, not one tinted two ways, and they stay apart in grey, where no hue is left to tell
// them by (a filled heart and a hollow one, a tick and a padlock, a play mark and a pause mark).
TEST_P(ColourFreeCue, ItsTwoStatesDifferInPictureNotOnlyInTint) {
    LaunchWithLaserAndSomeEmeralds();
    const auto [one, other] = GetParam().looks(*this);
    ASSERT_TRUE(one && other && one->image && other->image);
    EXPECT_NE(one->image, other->image) << one->name << " / " << other->name;
    EXPECT_GT(GreyDifference(*one->image, *other->image), 0.05) << one->name << " / " << other->name;
}

INSTANTIATE_TEST_SUITE_P(States, ColourFreeCue, testing::ValuesIn(kCues),
                         [](const auto& info) { return std::string(info.param.name); });

using PriceMarks = Cues;

// The mark follows the emeralds and the label as the shop leaves them: a purchase that leaves too
// few turns a tick into a padlock, and an item at its cap shows no price and so no mark.
TEST_F(PriceMarks, FollowTheEmeraldsLeftAndVanishAtTheCap) {
    PlayerData p;
    p.emeralds = 24000;
    p.startLife = 4;
    WriteProfile(p);
    Launch();
    Click("GameManager.upgradesButton");
    Step();
    const UpgradesView& shop = *Manager().upgradesView;
    const gf::UiImage& slowMotion = MarkOf(shop.txtCostSlowMotion);
    EXPECT_TRUE(slowMotion.object().ActiveInHierarchy());
    EXPECT_EQ(slowMotion.sprite->name, "iconCheck");
    EXPECT_EQ(MarkOf(shop.txtCostLifes).sprite->name, "iconLock") << "625000 for the fifth life";

    Click("UpgradesView.upgradesButtons[1]");  // a shield charge, 12000
    Click("UpgradesView.buyBtn");
    Step();
    ASSERT_EQ(Manager().emeralds, 12000);
    EXPECT_EQ(slowMotion.sprite->name, "iconLock") << "20000 for slow motion, 12000 left";
    EXPECT_EQ(MarkOf(shop.txtCostMovement).sprite->name, "iconLock") << "12500 for a faster glide";

    Manager().emeralds = 1000000;
    Click("UpgradesView.upgradesButtons[2]");
    Click("UpgradesView.buyBtn");
    Step();
    ASSERT_EQ(shop.txtCostLifes->text, "Max level");
    EXPECT_FALSE(MarkOf(shop.txtCostLifes).object().ActiveInHierarchy());
}

}  // namespace
