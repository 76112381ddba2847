#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "game/ManagerFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "support/InkOf.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// Every count, price and record grows with the profile: each label that shows one keeps it on
// one line inside its box, however large it gets, instead of wrapping out of its place; one that
// fits is drawn at its own size.
class NumbersFit : public ManagerLaunchFixture {
protected:
    /// A number as the frame shows it: its box, and where its ink lies drawn alone on a frame of
    /// the field's size as the frame draws it, and at its own size.
    struct Shown {
        std::string text;
        gf::Rect box;
        float size;
        gf::Rect ink, atOwnSize;
    };
    std::vector<Shown> Numbers() {
        const gf::DrawList& frame = engine.BuildDrawList();
        std::vector<Shown> out;
        for (const gf::DrawList::Item& item : frame.ui) {
            const auto* text = std::get_if<gf::DrawList::Text>(&item);
            if (!text) continue;
            const std::string chars(frame.TextOf(*text));
            if (std::none_of(chars.begin(), chars.end(), [](char c) { return std::isdigit(c); })) continue;
            out.push_back({chars, text->rect, text->size, InkAlone(*text, chars, text->shrinkToFit), InkAlone(*text, chars, false)});
        }
        return out;
    }
    static bool Fits(const gf::Rect& ink, const Shown& n) {
        return ink.w > 0 && ink.x >= n.box.x - 1 && ink.x + ink.w <= n.box.x + n.box.w + 1 && ink.h < n.size * 1.5f;
    }
    /// Every number drawn on one line within its box, and one that fits so at its own size drawn
    /// at it; returns how many fitted at their own size.
    int ExpectEveryNumberFits(const char* where) {
        int fitting = 0;
        for (const Shown& n : Numbers()) {
            const std::string what = std::string(where) + ": \"" + n.text + "\"";
            EXPECT_GT(n.ink.w, 0) << what << " is drawn";
            EXPECT_GE(n.ink.x, n.box.x - 1) << what;
            EXPECT_LE(n.ink.x + n.ink.w, n.box.x + n.box.w + 1) << what;
            EXPECT_LT(n.ink.h, n.size * 1.5f) << what << " on one line";
            if (!Fits(n.atOwnSize, n)) continue;
            ++fitting;
            EXPECT_EQ(n.ink, n.atOwnSize) << what << " fits at its own size, yet was shrunk";
        }
        return fitting;
    }
    /// Walks the menu, the shop, a run and its game-over view, checking each.
    template <class Check>
    void OnEveryView(Check check) {
        check("the main menu");
        Click("GameManager.upgradesButton");
        Step();
        check("the shop");
        Click("UpgradesView.backBtn");
        StartSafeRun();
        onRun();
        Step();
        check("the run");
        Manager().GameOver();
        Manager().gameOverView->SetActive(true);
        Step();
        check("the game-over view");
    }
    std::function<void()> onRun = [] {};

private:
    gf::Rect InkAlone(gf::DrawList::Text text, const std::string& chars, bool shrinkToFit) {
        gf::DrawList alone;
        alone.chars = chars;
        text.first = 0;
        text.length = uint32_t(chars.size());
        text.color = text.tint = gf::Color{};  // white, whatever its own colour and fade
        text.shrinkToFit = shrinkToFit;
        alone.ui.push_back(text);
        canvas_.Draw(alone);
        return InkOf(canvas_.Pixels());
    }
    gf::SoftwareCanvas canvas_{{gf::Camera::kFieldWidth, gf::Camera::kFieldHeight}};
};

TEST_F(NumbersFit, OnTheMenuInTheShopAndThroughARunToItsEnd) {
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
    onRun = [this] {
        Manager().gamePoints = kMost;
        Manager().timeOfGame = 1e9f;
    };
    int numbers = 0;
    OnEveryView([&](const char* where) {
        ExpectEveryNumberFits(where);
        numbers += int(Numbers().size());
    });
    EXPECT_GT(numbers, 12);
}

TEST_F(NumbersFit, ANewPlayersNumbersThatFitAreDrawnAtTheirOwnSize) {
    Launch();
    int fitting = 0;
    OnEveryView([&](const char* where) { fitting += ExpectEveryNumberFits(where); });
    EXPECT_GT(fitting, 12);
}

}  // namespace
