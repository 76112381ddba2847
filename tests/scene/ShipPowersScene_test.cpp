/*
 * Checks the shield, boost and laser controls on the real in-run screen: where they lie, what a
 * touch does to them, and what a script and the state dump see of them. The first fixture writes
 * its profile, launches and starts a run before a test body begins. The layout test compares
 * canvas rectangles gathered from that running scene. The touch and script tests hand in input and
 * then call Step, because the state they read changes when a frame runs. The last test uses a
 * plain launched game, where the laser's object stays inactive.
 */
#include "scene/ShipPowersScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "game/ManagerFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "scene/GameStateDump.h"
#include "ship/LaserBtnScript.h"

namespace {

/// The in-run screen of a profile that owns the laser and has charges of both kinds.
class ShipPowersSceneTest : public ManagerFixture {
protected:
    // The profile has to be on disk before Launch, so that the launched game starts with the laser
    // owned and two charges of each kind.
    void SetUp() override {
        PlayerData profile;
        profile.laser = 1;
        profile.shieldsAmmount = 2;
        profile.boostAmmount = 2;
        WriteProfile(profile);
        Launch();
        StartSafeRun();
    }
    LaserBtnScript& Laser() { return Get<LaserBtnScript>(); }

    struct Named {
        std::string name;
        gf::Rect rect;
    };
    static Named Of(const gf::Widget& w) { return {w.object().Name(), w.CanvasRect()}; }
    /// The action buttons and what belongs to them: faces, charge badges, the laser's meter.
    std::vector<Named> ActionParts() {
        // The order is relied on: the layout test takes entries 0 to 3 as the four round faces.
        // The meter and the two badges follow them, so a new part belongs after the faces.
        std::vector<Named> parts = {Of(*Steering().openFireBtn), Of(*Steering().useShieldBtn), Of(*Steering().useBoostBtn),
                                    Of(*Laser().object().GetComponent<gf::UiImage>()), Of(*Laser().chargeIndicatorTop)};
        for (gf::TextLabel* count : {Steering().txtShieldQuantity, Steering().txtBoostQuantity}) parts.push_back(Of(*count));
        return parts;
    }
    /// Everything else the in-run screen shows.
    std::vector<Named> HudParts() {
        std::vector<Named> parts = {Of(*Manager().pauseBtn), Of(*Manager().minsLbl), Of(*Manager().secLbl),
                                    Of(*Manager().pointsIndicator), Of(*Manager().emeraldsInGameTxt),
                                    Of(*Ship().shieldBar)};
        for (const gf::UiImage* life : Manager().lifesUI) parts.push_back(Of(*life));
        return parts;
    }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at x = 10 and one starting at x = 10 pass.
    static bool Overlap(const gf::Rect& a, const gf::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(ShipPowersSceneTest, TheActionButtonsLieOnTheFieldClearOfEachOtherAndOfTheHud) {
    const std::vector<Named> actions = ActionParts();
    for (const Named& a : actions) {
        EXPECT_GE(a.rect.x, 0) << a.name;
        EXPECT_GE(a.rect.y, 0) << a.name;
        EXPECT_LE(a.rect.x + a.rect.w, 1950) << a.name;
        EXPECT_LE(a.rect.y + a.rect.h, 1080) << a.name;
        for (const Named& h : HudParts()) EXPECT_FALSE(Overlap(a.rect, h.rect)) << a.name << " over " << h.name;
    }
    // The four faces, round, each clear of the others.
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = i + 1; k < 4; ++k) {
            const gf::Rect& a = actions[i].rect;
            const gf::Rect& b = actions[k].rect;
            // Boxes around round faces may cross at their corners while the faces stay apart, so
            // this measures between centres. Two faces 200 wide need centres more than 200 apart.
            const float dx = (a.x + a.w / 2) - (b.x + b.w / 2), dy = (a.y + a.h / 2) - (b.y + b.h / 2);
            EXPECT_GT(std::sqrt(dx * dx + dy * dy), (a.w + b.w) / 2) << actions[i].name << " and " << actions[k].name;
        }
    // The fire button and the laser within a right thumb's reach of the corner, the other two a little further.
    for (const Named& a : actions) {
        // The corner is (1950, 0), the bottom right. A part centred at (1650, 400) is 300 and 400
        // away, a distance of 500, and passes.
        const float dx = 1950 - (a.rect.x + a.rect.w / 2), dy = a.rect.y + a.rect.h / 2;
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 520) << a.name;
    }
}

TEST_F(ShipPowersSceneTest, ATouchOnAnyActionButtonPressesItAndDoesNotSteer) {
    const gf::Vec3 ship = Ship().object().Position();
    // Both checks stand between the press and the release, since they ask about a finger that is
    // still down. The step after the release lets the control see the finger lift.
    auto tap = [&](const gf::Widget& w, int finger) {
        const gf::Rect r = w.CanvasRect();
        Touch(finger, gf::TouchPhase::Began, r.x + r.w / 2, r.y + r.h / 2);
        Step();
        EXPECT_TRUE(gf::Ui::IsPointerOverElement(finger)) << w.object().Name();
        EXPECT_EQ(Steering().inputofMove, 99) << w.object().Name();
        Touch(finger, gf::TouchPhase::Ended, r.x + r.w / 2, r.y + r.h / 2);
        Step();
    };
    tap(*Laser().object().GetComponent<gf::UiImage>(), 1);
    EXPECT_FALSE(Laser().pressed);
    EXPECT_GT(Laser().timeRecharge, 0) << "it fired while held";
    tap(*Steering().useShieldBtn, 2);
    EXPECT_TRUE(Ship().shield);
    tap(*Steering().useBoostBtn, 3);
    EXPECT_EQ(gf::Time::Scale(), 3.0f);
    // Compared after all three taps, so a drift caused by any of them shows here.
    EXPECT_EQ(Ship().object().Position(), ship);
}

TEST_F(ShipPowersSceneTest, AScriptReachesTheShieldBoostAndLaserAndTheDumpShowsThem) {
    InputScript::Error error;
    std::optional<InputScript> script = InputScript::Parse(
        "0 click Controls.useShieldBtn\n"
        "0 click Controls.useBoostBtn\n"
        "0 pointer down LaserBtnScript\n"
        "30 pointer up LaserBtnScript\n",
        error);
    ASSERT_TRUE(script) << error.message;
    // The script is asserted before this call because it dereferences the optional, which is empty
    // when parsing fails.
    ASSERT_TRUE(script->CheckControls(error)) << error.message;
    gf::InputFrame frame;
    script->Apply(0, frame);
    // The laser is held through these ten frames, which gives timeRecharge time to pass 1 and the
    // meter time to fill.
    Step(10);

    nlohmann::json dump = DumpGameState();
    EXPECT_EQ(dump["Player"]["shield"], true);
    EXPECT_EQ(dump["Player"]["blockShieldforTime"], true);
    EXPECT_EQ(dump["Player"]["cantUseShield"]["shown"], true);
    EXPECT_EQ(dump["Player"]["cantUseBoost"]["shown"], true);
    EXPECT_EQ(dump["Player"]["shieldBar"]["shown"], true);
    EXPECT_EQ(dump["Player"]["coll"]["enabled"], false) << "boosting";
    // The profile began with two charges of each kind, so one use leaves 1. The labels hold text,
    // while the manager's own count below is a number.
    EXPECT_EQ(dump["Controls"]["txtShieldQuantity"], "1");
    EXPECT_EQ(dump["Controls"]["txtBoostQuantity"], "1");
    EXPECT_EQ(dump["Controls"]["useShieldBtn"]["interactable"], false);
    EXPECT_EQ(dump["Controls"]["useBoostBtn"]["interactable"], false);
    EXPECT_EQ(dump["GameManager"]["shieldsAmmount"], 1);
    const nlohmann::json& laser = dump["LaserBtnScript"];
    EXPECT_EQ(laser["shown"], true);
    EXPECT_EQ(laser["pressed"], true);
    EXPECT_EQ(laser["canUse"], true);
    EXPECT_GT(laser["timeRecharge"].get<float>(), 1);
    EXPECT_GT(laser["chargeIndicator"]["fillAmount"].get<float>(), 0);
    EXPECT_EQ(laser["chargeIndicatorTop"]["color"], nlohmann::json({0.0, 1.0, 0.0, 1.0}));
    EXPECT_EQ(laser["topLaser"]["active"], true);

    // The number 30 is passed in directly after ten steps; the release depends on this argument,
    // not on the frames run so far.
    script->Apply(30, frame);
    Step();
    // The reference laser points into the dump replaced here, so the checks below look their
    // values up afresh.
    dump = DumpGameState();
    EXPECT_EQ(dump["LaserBtnScript"]["pressed"], false);
    EXPECT_EQ(dump["LaserBtnScript"]["canUse"], false) << "draining";
    EXPECT_EQ(dump["LaserBtnScript"]["topLaser"]["active"], false);
}

/// A profile without the laser: its button never runs, so nothing else may park its markers.
class LaserNotOwnedTest : public ManagerFixture {};

TEST_F(LaserNotOwnedTest, ItsHitMarkersStayOffTheFieldOnTheMenuAndInARun) {
    const LaserBtnScript& laser = Get<LaserBtnScript>();
    // The test means something only while the button is inactive; an active one could move its
    // markers itself.
    ASSERT_FALSE(laser.object().ActiveInHierarchy());
    auto offField = [&] {
        for (const gf::SceneObject* marker : {laser.topLaserHit, laser.downLaserHit}) {
            const gf::Vec3 at = marker->Position();
            // Lying past the right or the top edge is what counts: (2000, 500) passes, (-100, 500)
            // does not.
            EXPECT_TRUE(at.x > 1950 || at.y > 1080) << marker->Name() << " at " << at.x << ", " << at.y;
        }
    };
    offField();
    StartSafeRun();
    Step(30);
    offField();
}

}  // namespace
