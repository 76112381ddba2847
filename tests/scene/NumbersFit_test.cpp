/*
 * Launches the game with the largest numbers a profile can hold and walks through the menu, the
 * shop, a run and its end, checking the labels at each stop. The check asks whether a label with a
 * digit in its text has shrinkToFit set; it does not measure the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "game/ManagerFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// Every count, price and record grows with the profile: each label that shows one keeps it on
// one line inside its box, however large it gets, instead of wrapping out of its place.
class NumbersFit : public ManagerLaunchFixture {
protected:
    // The profile must be written before Launch, which is when the game reads it.
    void SetUp() override {
        PlayerData most;
        most.level = 100;
        most.experience = kMost;
        most.emeralds = kMost;
        most.timeRecord = std::numeric_limits<float>::max();
        most.pointRecord = kMost;
        most.boostAmmount = kMost;
        most.shieldsAmmount = kMost;
        WriteProfile(most);
        Launch();
    }
    void ExpectEveryNumberFits(const char* where) {
        int numbers = 0;
        // Goes over the scene's objects without asking whether they are active, so labels of
        // closed views are checked too.
        for (const auto& o : engine.scene().Objects()) {
            const auto* label = o->GetComponent<gf::TextLabel>();
            if (!label || std::none_of(label->text.begin(), label->text.end(), [](char c) { return std::isdigit(c); }))
                continue;
            ++numbers;
            EXPECT_TRUE(label->shrinkToFit) << where << ": " << o->Name() << " \"" << label->text << "\"";
        }
        // Guards against passing because hardly any labels were found.
        EXPECT_GT(numbers, 10) << where;
    }
};

TEST_F(NumbersFit, OnTheMenuInTheShopAndThroughARunToItsEnd) {
    ExpectEveryNumberFits("the main menu");
    Click("GameManager.upgradesButton");
    Step();
    ExpectEveryNumberFits("the shop");
    Click("UpgradesView.backBtn");
    StartSafeRun();
    Manager().gamePoints = kMost;
    // About 16.7 million minutes; the step after it lets the labels take up both values.
    Manager().timeOfGame = 1e9f;
    Step();
    ExpectEveryNumberFits("the run");
    Manager().GameOver();
    // The view is opened by hand, so the test need not wait for it.
    Manager().gameOverView->SetActive(true);
    Step();
    ExpectEveryNumberFits("the game-over view");
}

}  // namespace
