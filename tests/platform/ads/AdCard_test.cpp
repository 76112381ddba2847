#include "platform/ads/AdCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/StandInAdFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

// Threads: the card's ad is loaded on the stand-in network's worker thread.

namespace {

/// A loaded ad over a scene with a button under the middle of the screen.
class AdCardTest : public StandInAdFixture {
protected:
    void SetUp() override {
        // Use loads an empty scene, so it has to run before the button is created. LoadedAd steps
        // the engine, so it comes last, with the scene complete.
        Use(Outcome::Reward);
        gf::SceneObject& o = engine.scene().CreateObject("Beneath");
        o.SetPosition({975, 540, 0});
        o.AddComponent<gf::UiImage>(nullptr, gf::Vec2{400, 200});
        beneath = &o.AddComponent<gf::Button>(gf::Vec2{400, 200});
        beneath->AddListener([this] { ++clicks; });
        ad = LoadedAd();
    }

    // The active card, or null when there is none. An inactive one counts as gone, and more than
    // one fails the test.
    gf::AdCard* Card() {
        std::vector<gf::AdCard*> cards;
        for (const auto& o : engine.scene().Objects())
            if (auto* c = o->GetComponent<gf::AdCard>(); c && o->ActiveInHierarchy()) cards.push_back(c);
        EXPECT_LE(cards.size(), 1u);
        return cards.empty() ? nullptr : cards[0];
    }
    /// A tap as a finger makes it, in screen pixels (y up); the screen is the 1950 x 1080 canvas.
    void Tap(float x, float y) {
        // The touch is tied to frame numbers: with 30 frames already run, it begins on frame 30
        // and ends on frame 31. The two steps play both, and dropping the source keeps later steps
        // free of touches.
        SetInput([&, x, y, frame = NextFrame()](uint64_t f, gf::InputFrame& in) {
            if (f == frame) in.touches.push_back({1, gf::TouchPhase::Began, {x, y}});
            if (f == frame + 1) in.touches.push_back({1, gf::TouchPhase::Ended, {x, y}});
        });
        Step(2);
        SetInput(nullptr);
    }

    gf::Button* beneath = nullptr;
    int clicks = 0;
    std::shared_ptr<gf::RewardedAd> ad;
};

TEST_F(AdCardTest, CoversTheScreenWhileTheAdShowsAndGoesWithIt) {
    EXPECT_EQ(Card(), nullptr);
    ad->Show();
    ASSERT_NE(Card(), nullptr);
    EXPECT_NE(gf::Ui::FindControl(gf::StandInAdNetwork::kCloseButton), nullptr);
    // After 114 frames the card is still up; 6 more make the 120 of the show and take it away.
    StepSeconds(kShowSeconds - 0.1);
    EXPECT_NE(Card(), nullptr);
    StepSeconds(0.1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(gf::Ui::FindControl(gf::StandInAdNetwork::kCloseButton), nullptr);
}

TEST_F(AdCardTest, CountsDownTheWholeSecondsToTheReward) {
    ad->Show();
    EXPECT_EQ(Card()->countdown->text, "2");
    EXPECT_FLOAT_EQ(Card()->progress->fillAmount, 0);
    // Of 2 s, 1.5 have gone: the bar stands at 1.5 / 2 = 0.75, and the half second left is shown
    // rounded up, as 1.
    StepSeconds(1.5);
    EXPECT_EQ(Card()->countdown->text, "1");
    EXPECT_NEAR(Card()->progress->fillAmount, 0.75f, 1e-4f);
}

TEST_F(AdCardTest, TakesEveryTouchWhileItIsUp) {
    ad->Show();
    Tap(975, 540);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine.ui().HitTest({975, 540})->object().Name(), "AdCard");
    StepSeconds(kShowSeconds);
    ASSERT_EQ(Card(), nullptr);
    Tap(975, 540);
    EXPECT_EQ(clicks, 1) << "once the card has gone, the same tap reaches the button";
}

// On a phone wider than the field the card's veil still covers the whole screen and its close
// button keeps to the screen's top-right corner, where a tap finds it.
TEST_F(AdCardTest, OnAWiderScreenItCoversTheMarginsAndClosesFromTheCorner) {
    backend.SetScreenSize({2400, 1080});  // 225 pixels beyond either side of the field
    ad->Show();
    Step();
    for (gf::Vec2 margin : {gf::Vec2{-200, 540}, gf::Vec2{2150, 60}})
        EXPECT_EQ(engine.ui().HitTest(margin)->object().Name(), "AdCard") << margin.x << ", " << margin.y;
    const gf::Rect close = Card()->closeBtn->CanvasRect();
    // The wider canvas runs from -225 to 2175. On the plain field the button's right edge is 1860
    // + 55 = 1915, 35 short of 1950, so here it must be 35 short of 2175, at 2140.
    EXPECT_NEAR(2175 - (close.x + close.w), 1950 - (1860 + 55), 0.01f) << "as far from the screen's edge as from the field's";
    const gf::Vec3 at = engine.camera().WorldToScreenPoint({close.x + close.w / 2, close.y + close.h / 2, 0});
    Tap(at.x, at.y);
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(AdCardTest, ItsCloseButtonEndsTheShowWithoutTheReward) {
    ad->Show();
    StepSeconds(1);
    events.clear();
    // The click comes between frames: the card must go without a step, while the closed event
    // waits for the next frame, whose number is taken here. Stepping on for the full show time
    // proves that no reward follows.
    const uint64_t frame = NextFrame();
    ASSERT_TRUE(Card()->closeBtn->Click());
    EXPECT_EQ(Card(), nullptr) << "gone at once for the player";
    StepSeconds(kShowSeconds);
    EXPECT_EQ(events, (std::vector<std::string>{At("closed", frame)}));
}

TEST_F(AdCardTest, AFingerOnTheCrossClosesIt) {
    ad->Show();
    Step();
    events.clear();
    Tap(1860, 990);
    EXPECT_EQ(Card(), nullptr);
    StepSeconds(kShowSeconds);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("closed@", 0), 0u) << events[0];
}

TEST_F(AdCardTest, ItsCloseButtonIsAControlScriptsMayNameBeforeItExists) {
    EXPECT_TRUE(gf::Ui::IsLateControl(gf::StandInAdNetwork::kCloseButton));
    EXPECT_EQ(gf::Ui::FindControl(gf::StandInAdNetwork::kCloseButton), nullptr);
}

TEST_F(AdCardTest, GoesWhenTheSceneIsReloadedUnderIt) {
    ad->Show();
    engine.scene().RequestReload();
    Step();
    EXPECT_EQ(Card(), nullptr);
    StepSeconds(kShowSeconds);  // the reward still comes for the ad, which outlived the scene here
    EXPECT_EQ(events.back().rfind("closed@", 0), 0u);
}

}  // namespace
