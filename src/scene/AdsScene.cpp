#include "scene/AdsScene.h"

#include "ads/RewardedAdsManager.h"
#include "game/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GroupAlpha.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::Color;
using gf::Vec2;

namespace {

// Designer values. The network's identifiers come from the build (GLIDEFIRE_AD_APP_ID and
// GLIDEFIRE_AD_REWARDED_UNIT in CMake): an account's identifiers are configuration, not code.
constexpr const char* kAppId = GLIDEFIRE_AD_APP_ID;
constexpr const char* kVideoUnitId = GLIDEFIRE_AD_REWARDED_UNIT;

// The notice sits between the main menu's cards and below the game-over panel.
constexpr Vec2 kNoticePos{975, 192};
constexpr Vec2 kNoticeSize{540, 100};
constexpr Color kText = Color::Hex(0xF4F8FF);
constexpr Color kGoldLight = Color::Hex(0xFFEBA6);

}  // namespace

void BuildAdsScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    GameManager& manager = *refs.gameManager;

    manager.adsTemplate = gf::SpawnTemplate("Ads Manager", [](gf::SceneObject& root) {
        root.AddComponent<RewardedAdsManager>(kAppId, kVideoUnitId);
    });

    gf::SceneObject& notice = ui::Group(scene, "Ads Not Ready", nullptr, kNoticePos);
    notice.AddComponent<gf::GroupAlpha>();
    // A message, not a control: touches pass through it to whatever lies beneath.
    ui::Image(scene, "Ads Not Ready Panel", &notice, kNoticePos, kNoticeSize, gf::MakeSprite("buttonWide", art.buttonWide))
        .raycastTarget = false;
    ui::Image(scene, "Ads Not Ready Icon", &notice, {kNoticePos.x - 205, kNoticePos.y}, {68, 68},
              gf::MakeSprite("iconReward", art.iconReward))
        .raycastTarget = false;
    ui::Label(scene, "Ads Not Ready Title", &notice, {kNoticePos.x + 40, kNoticePos.y + 18}, {420, 40},
              "NO VIDEO READY YET", 32, gf::TextLabel::Align::Center, kGoldLight)
        .bold = true;
    ui::Label(scene, "Ads Not Ready Text", &notice, {kNoticePos.x + 40, kNoticePos.y - 22}, {420, 32},
              "Try again in a moment.", 26, gf::TextLabel::Align::Center, kText);
    manager.adsNotReadyMsg = &notice;
    notice.SetActive(false);
}
