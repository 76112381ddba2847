#include "scene/AdsScene.h"

#include <gtest/gtest.h>

#include "ads/RewardedAdsManager.h"
#include "game/ManagerFixture.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Widget.h"

// Threads: the stand-in network's loads end on its worker thread.

namespace {

using AdsScene = ManagerFixture;

TEST_F(AdsScene, TheNoticeIsOffAtFirstAndFadesAsAWhole) {
    ASSERT_NE(Manager().adsNotReadyMsg, nullptr);
    EXPECT_FALSE(Manager().adsNotReadyMsg->ActiveSelf());
    EXPECT_NE(Manager().adsNotReadyMsg->GetComponent<gf::GroupAlpha>(), nullptr);
    EXPECT_EQ(Manager().adsNotReadyMsg->Parent(), nullptr) << "seen on the main menu and the game-over view alike";
}

TEST_F(AdsScene, TheNoticeLiesOverBothViewsAndLetsTouchesThrough) {
    gf::SceneObject& notice = *Manager().adsNotReadyMsg;
    EXPECT_GT(notice.Serial(), Manager().mainView->Serial());
    EXPECT_GT(notice.Serial(), Manager().gameOverView->Serial());
    // A message, not a control: a touch on it reaches the button beneath.
    for (const gf::Widget* w : notice.GetComponentsInChildren<gf::Widget>()) EXPECT_FALSE(w->raycastTarget) << w->object().Name();
}

TEST_F(AdsScene, TheTemplatesCopyCarriesAnAdManager) {
    ASSERT_TRUE(Manager().adsTemplate);
    gf::SceneObject& copy = Manager().adsTemplate.Spawn({0, 0, 0});
    const RewardedAdsManager* ads = copy.GetComponent<RewardedAdsManager>();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->APP_ID.empty());
    EXPECT_FALSE(ads->ID_VIDEO.empty());
}

}  // namespace
