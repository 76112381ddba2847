/*
 * Builds the ad manager's template and a notice made of a panel, an icon and two lines of text,
 * and hands both to the game manager. The notice is assembled in full and switched off as the last
 * step, so it stays hidden until something activates it. refs.gameManager must be set before the
 * call, since it is dereferenced at once.
 */
#include "scene/AdsScene.h"

#include "ads/RewardedAdsManager.h"
#include "game/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GroupAlpha.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

namespace {

// Designer values. The network's identifiers come from the build (GLIDEFIRE_AD_APP_ID and
// GLIDEFIRE_AD_REWARDED_UNIT in CMake): an account's identifiers are configuration, not code.
constexpr const char* kAppId = GLIDEFIRE_AD_APP_ID;
constexpr const char* kVideoUnitId = GLIDEFIRE_AD_REWARDED_UNIT;

}  // namespace

void BuildAdsScene(gf::Scene& scene, SceneRefs& refs) {
    namespace layout = ui::layout::notice;
    namespace style = ui::style;
    const GameArt& art = GameArt::Get();
    GameManager& manager = *refs.gameManager;

    // The lambda captures nothing and uses only constants, so the template holds no reference to
    // this function's locals.
    manager.adsTemplate = gf::SpawnTemplate("Ads Manager", [](gf::SceneObject& root) {
        root.AddComponent<RewardedAdsManager>(kAppId, kVideoUnitId);
    });

    gf::SceneObject& notice = ui::Group(scene, {.name = "Ads Not Ready", .pos = layout::kPos});
    // One alpha on the group lets the panel, icon and text fade together; it starts at 1.
    notice.AddComponent<gf::GroupAlpha>();
    // A message, not a control: touches pass through it to whatever lies beneath.
    ui::Image(scene, {.name = "Ads Not Ready Panel", .parent = &notice, .pos = layout::kPos, .size = layout::kSize,
                      .sprite = gf::MakeSprite("buttonWide", art.buttonWide), .raycastTarget = false});
    ui::Image(scene, {.name = "Ads Not Ready Icon", .parent = &notice, .pos = {layout::kIconX, layout::kPos.y},
                      .size = layout::kIconSize, .sprite = gf::MakeSprite("iconReward", art.iconReward),
                      .raycastTarget = false});
    // The title's centre lies 18 units above the panel's and the line below it 22 units under,
    // both at the same x and with the same box size.
    ui::Label(scene, {.name = "Ads Not Ready Title", .parent = &notice, .pos = {layout::kTextX, layout::kPos.y + 18},
                      .size = layout::kTextSize, .text = TextId::NoVideo, .fontSize = ui::font::kSmallCaption,
                      .color = style::kCaption, .bold = true, .shrinkToFit = true});
    ui::Label(scene, {.name = "Ads Not Ready Text", .parent = &notice, .pos = {layout::kTextX, layout::kPos.y - 22},
                      .size = layout::kTextSize, .text = TextId::NoVideoLine, .fontSize = ui::font::kSmallPrint,
                      .color = style::kText, .shrinkToFit = true});
    manager.adsNotReadyMsg = &notice;
    notice.SetActive(false);
}
