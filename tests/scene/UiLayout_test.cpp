/*
 * Launches the real scene on screens of several shapes and checks that the layout adapts: veils
 * cover the screen, elements stay in sight, parts travel with their owners, and edge elements keep
 * their margins. EveryWidget supplies most tests with two rectangles per widget, one for the
 * field's own 1950 by 1080 screen and one for the screen under test. The rules are then
 * comparisons between the two, or with the camera's visible rectangle. The last test sends real
 * touches, converted from canvas to screen points, to confirm that controls answer where they are
 * drawn.
 */
#include "scene/UiLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/PlayerSettings.h"
#include "menus/PauseView.h"
#include "menus/UpgradesView.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/Widget.h"

using gf::Rect;
using gf::Vec2;

namespace {

struct ScreenCase {
    const char* name;
    Vec2 pixels;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ScreenCase. Failures then show the screen's name instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

/// The real scene on a screen of another shape than the field's.
class OnAScreen : public ManagerFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    // The size is set before Launch so that the scene starts up on this screen rather than being
    // resized afterwards.
    void SetUp() override {
        backend.SetScreenSize(GetParam().pixels);
        Launch();
    }
    gf::Camera& Camera() { return engine.camera(); }
    Rect Visible() { return Camera().VisibleRect(); }

    /// Every widget's rectangle as the field's own screen shows it, and as this one does.
    struct Placed {
        const gf::Widget* widget;
        Rect onField, onScreen;
    };
    // Reads the rectangles on the tested screen first, then switches the camera to the field's
    // size, reads them again and switches back. Without the switch back, later calls to Visible or
    // TapOn would work with the wrong screen. An object with two widgets gives two entries, in
    // component order. The pointers are valid as long as the scene keeps its components.
    std::vector<Placed> EveryWidget() {
        std::vector<Placed> out;
        for (const auto& o : engine.scene().Objects())
            for (const auto& c : o->Components())
                if (const auto* w = dynamic_cast<const gf::Widget*>(c.get())) out.push_back({w, {}, w->CanvasRect()});
        Camera().SetScreenSize({1950, 1080});
        for (Placed& p : out) p.onField = p.widget->CanvasRect();
        Camera().SetScreenSize(GetParam().pixels);
        return out;
    }
    const gf::SceneObject& Named(const std::string& name) {
        for (const auto& o : engine.scene().Objects())
            if (o->Name() == name) return *o;
        ADD_FAILURE() << "no object " << name;
        // A reference must be returned and there is no object to refer to, so the run ends here
        // after the failure is recorded.
        std::abort();
    }
    /// Taps the middle of a control where the screen shows it.
    void TapOn(const gf::Widget& w) {
        const Rect r = w.CanvasRect();
        // Touches are given in screen points while CanvasRect is in canvas units; on a screen of
        // another shape the two differ, so the centre is converted first.
        const gf::Vec3 at = Camera().WorldToScreenPoint({r.x + r.w / 2, r.y + r.h / 2, 0});
        Touch(0, gf::TouchPhase::Began, at.x, at.y);
        Step();
        Touch(0, gf::TouchPhase::Ended, at.x, at.y);
        Step();
    }
};

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// An icon, a caption, a badge or a checkmark drawn over a control moves with the control, so
// nothing is left behind when the control keeps to an edge of the screen.
TEST_P(OnAScreen, EveryPartMovesWithTheElementItBelongsTo) {
    const std::vector<Placed> placed = EveryWidget();
    std::map<const gf::SceneObject*, const Placed*> firstOn;
    // try_emplace keeps the first entry for an object and ignores later ones. The map points into
    // placed, so that vector must not change while the map is in use.
    for (const Placed& p : placed) firstOn.try_emplace(&p.widget->object(), &p);
    for (const Placed& p : placed) {
        // The element it belongs to: the first widget on its object, or on the nearest object above.
        const gf::SceneObject* o = &p.widget->object();
        // A second widget on an object belongs to the first one there. A first widget has no owner
        // yet, and the loop below climbs through the parents until one carries a widget.
        const Placed* owner = firstOn[o] != &p ? firstOn[o] : nullptr;
        for (o = o->Parent(); !owner && o; o = o->Parent())
            if (auto it = firstOn.find(o); it != firstOn.end()) owner = it->second;
        // A widget with nothing above it has no owner to follow; the corner and edge rules cover
        // such elements.
        if (!owner) continue;
        // Compares how far the centres travelled. If a button moves 225 to the right, its icon
        // must also move 225, wherever on the button it sits.
        const Vec2 moved = Centre(p.onScreen) - Centre(p.onField);
        const Vec2 ownerMoved = Centre(owner->onScreen) - Centre(owner->onField);
        EXPECT_NEAR(moved.x, ownerMoved.x, 1e-3f) << p.widget->object().Name() << " on " << owner->widget->object().Name();
        EXPECT_NEAR(moved.y, ownerMoved.y, 1e-3f) << p.widget->object().Name() << " on " << owner->widget->object().Name();
    }
}

TEST_P(OnAScreen, EveryVeilCoversTheWholeScreen) {
    const Rect v = Visible();
    for (const char* name : {"Main Veil", "Help Veil", "Pause Veil", "Game Over Veil", "Upgrades Backdrop", "Upgrades Veil",
                             "Edge Flash", "Blast Flash"}) {
        // The veil may reach beyond the screen but must not fall short on any side; the 0.01
        // absorbs float rounding.
        const Rect r = Named(name).GetComponent<gf::Widget>()->CanvasRect();
        EXPECT_LE(r.x, v.x + 0.01f) << name;
        EXPECT_LE(r.y, v.y + 0.01f) << name;
        EXPECT_GE(r.x + r.w, v.x + v.w - 0.01f) << name;
        EXPECT_GE(r.y + r.h, v.y + v.h - 0.01f) << name;
    }
}

TEST_P(OnAScreen, EveryElementLiesOnTheScreen) {
    const Rect v = Visible();
    for (const Placed& p : EveryWidget()) {
        const std::string& name = p.widget->object().Name();
        if (name == "Selection Frame") continue;  // parked off the canvas until the first selection
        const Rect& r = p.onScreen;
        EXPECT_GE(r.x, v.x - 0.01f) << name;
        EXPECT_GE(r.y, v.y - 0.01f) << name;
        EXPECT_LE(r.x + r.w, v.x + v.w + 0.01f) << name;
        EXPECT_LE(r.y + r.h, v.y + v.h + 0.01f) << name;
    }
}

// What stands in a corner of the field stands as far from that corner of the screen; what
// stands along an edge keeps to it; the menus' middle stays with the field.
TEST_P(OnAScreen, CornersKeepToTheScreensCornersAndTheMiddleToTheField) {
    const Rect v = Visible();
    const std::vector<Placed> placed = EveryWidget();
    // Looks a widget up by address, so rows must name the very component that EveryWidget found,
    // not a copy or a namesake.
    auto find = [&](const gf::Widget* w) -> const Placed& {
        for (const Placed& p : placed)
            if (p.widget == w) return p;
        ADD_FAILURE() << "not in the scene";
        std::abort();
    };
    // Flags that combine one horizontal and one vertical edge: Left | Top is 9. An axis with no
    // flag keeps its field position, so 0 means that neither coordinate may change.
    enum Keeps { Left = 1, Right = 2, Bottom = 4, Top = 8 };
    const GameManager& m = Manager();
    const UpgradesView& shop = *m.upgradesView;
    const PlayerSettings& settings = Get<PlayerSettings>();
    const struct {
        const char* name;
        const gf::Widget* widget;
        int keeps;
    } rows[] = {
        {"first life", m.lifesUI.front(), Left | Top},
        {"shield bar", Ship().shieldBar, Left | Top},
        {"clock", m.minsLbl, Top},
        {"points", m.pointsIndicator, Right | Top},
        {"pause", m.pauseBtn, Right | Top},
        {"fire", Steering().openFireBtn, Right | Bottom},
        {"shield button", Steering().useShieldBtn, Right | Bottom},
        {"fire hint", Named("Fire Hint Panel").GetComponent<gf::Widget>(), Right | Bottom},
        {"steering hint", Named("Steering Hint Panel").GetComponent<gf::Widget>(), 0},
        {"music", m.changeMusic, Left | Bottom},
        {"music volume", settings.musicSlider, Left | Bottom},
        {"pull toggle", m.pullToggle, Bottom},
        {"shake toggle", settings.shakeToggle, Right | Bottom},
        {"help", m.helpButton, Right | Bottom},
        {"start", m.startGame, 0},
        {"reward", m.rewardAdButton, 0},
        {"quit notice", Named("Quit Notice Panel").GetComponent<gf::Widget>(), 0},
        {"shop's emeralds icon", Named("Upgrades Emeralds Icon").GetComponent<gf::Widget>(), Left | Top},
        {"shop's close", shop.backBtn, Right | Top},
        {"shop's buy", shop.buyBtn, Bottom},
        {"shop's first item", shop.upgradesButtons[0], 0},
        {"resume", m.pauseView->resumeBtn, 0},
        {"game over's restart", m.restartGameBtn, 0},
    };
    for (const auto& row : rows) {
        const Placed& p = find(row.widget);
        const Rect& f = p.onField;
        const Rect& s = p.onScreen;
        // Margins are measured from the edge that is kept. A widget at x = 1800 and 100 wide
        // leaves 50 to the field's right edge, so with Right it must leave 50 to the screen's
        // right edge too. Left is tested first, so a row holding both flags would be checked for
        // Left alone.
        if (row.keeps & Left) EXPECT_NEAR(s.x - v.x, f.x, 0.01f) << row.name;
        else if (row.keeps & Right) EXPECT_NEAR(v.x + v.w - (s.x + s.w), 1950 - (f.x + f.w), 0.01f) << row.name;
        else EXPECT_NEAR(s.x, f.x, 0.01f) << row.name;
        // The canvas has y growing upwards, so the bottom margin starts at v.y and the top margin
        // ends at v.y + v.h.
        if (row.keeps & Bottom) EXPECT_NEAR(s.y - v.y, f.y, 0.01f) << row.name;
        else if (row.keeps & Top) EXPECT_NEAR(v.y + v.h - (s.y + s.h), 1080 - (f.y + f.h), 0.01f) << row.name;
        else EXPECT_NEAR(s.y, f.y, 0.01f) << row.name;
    }
}

// The order follows the screens: help is closed again before the run starts, and the pause button
// is tapped once a run is going.
TEST_P(OnAScreen, ControlsAnswerWhereTheyAreDrawn) {
    TapOn(*Manager().helpButton);
    EXPECT_TRUE(Manager().helpViewObj->ActiveSelf()) << "the help button, in the bottom-right corner";
    TapOn(*Manager().closeHelpButton);
    EXPECT_FALSE(Manager().helpViewObj->ActiveSelf());
    StartSafeRun();
    TapOn(*Manager().pauseBtn);
    EXPECT_TRUE(Manager().inPause) << "the pause button, in the top-right corner";
}

// The last case is the field's own shape, where nothing may move at all. The names become part of
// the test names, so they use letters and digits only.
INSTANTIATE_TEST_SUITE_P(Screens, OnAScreen,
                         testing::Values(ScreenCase{"Phone2400x1080", {2400, 1080}}, ScreenCase{"Wide2560x1080", {2560, 1080}},
                                         ScreenCase{"Tablet1440x1080", {1440, 1080}}, ScreenCase{"Field1950x1080", {1950, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
