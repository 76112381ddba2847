/*
 * Checks the ads-not-ready notice and the ad manager template on a launched game: the notice
 * starts inactive, belongs to neither view, comes after both in serial order and leaves touch
 * results unchanged. The cases read the scene through the manager's fields, and the touch case
 * switches the views and the notice itself.
 */
#include "scene/AdsScene.h"

#include <gtest/gtest.h>

#include "ads/RewardedAdsManager.h"
#include "game/ManagerFixture.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/UiSystem.h"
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
    // A message, not a control: wherever it lies, on either view, a touch finds what it would
    // find without it (there, the view's veil).
    gf::Rect area{};
    // Keeps the widget rectangle with the largest area, so the sampled points span the notice's
    // widest part.
    for (const gf::Widget* w : notice.GetComponentsInChildren<gf::Widget>()) {
        const gf::Rect r = w->CanvasRect();
        if (r.w * r.h > area.w * area.h) area = r;
    }
    int reached = 0;
    for (gf::SceneObject* view : {Manager().mainView, Manager().gameOverView}) {
        Manager().mainView->SetActive(view == Manager().mainView);
        Manager().gameOverView->SetActive(view == Manager().gameOverView);
        // Ten columns by five rows, 0.05 to 0.95 across and 0.1 to 0.9 down, so no point falls on
        // an edge.
        for (float fx = 0.05f; fx < 1; fx += 0.1f)
            for (float fy = 0.1f; fy < 1; fy += 0.2f) {
                const gf::Vec2 at{area.x + area.w * fx, area.y + area.h * fy};
                // The hit without the notice is the reference for the hit with it, at the same
                // point and view.
                notice.SetActive(false);
                const gf::Widget* beneath = engine.ui().HitTest(at);
                notice.SetActive(true);
                EXPECT_EQ(engine.ui().HitTest(at), beneath) << view->Name() << " at " << at.x << ", " << at.y;
                reached += beneath != nullptr;
            }
    }
    // Without this, a notice lying over nothing touchable would pass by comparing null with null.
    EXPECT_GT(reached, 0) << "the notice lies over something a touch finds";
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
