/*
 * Checks how FieldsJson turns a component's field list into JSON, both for plain fields and for
 * those listed with a view. Panel offers its members by name through Fields, and the fixture fills
 * it with active, inactive, disabled and null targets so that each rule gives a distinct result.
 * One case compares the whole object, the other changes the scene and reads it again.
 */
#include "scene/FieldJson.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

/// A small component of the kind the game is made of, with a field list.
class Panel : public gf::Component {
public:
    int count = 3;
    bool open = true;
    gf::Button* okBtn = nullptr;
    gf::TextLabel* title = nullptr;
    gf::TextLabel* caption = nullptr;
    gf::Toggle* missing = nullptr;
    gf::SpritePtr full;
    std::vector<gf::UiImage*> pips;
    gf::UiImage* bar = nullptr;
    gf::UiImage* meter = nullptr;
    Panel* next = nullptr;
    gf::Component* helper = nullptr;

    template <class Visitor>
    void Fields(Visitor& v) const {
        v("count", count);
        v("open", open);
        v("okBtn", okBtn);
        v("title", title);
        // The view ties the text to its object being active: "unseen" on an inactive object comes
        // out as null, where title, without a view, gives its text.
        v("caption", caption, gf::view::ShownText{});
        v("missing", missing);
        v("full", full);
        // Each pip becomes a word by comparing its sprite with full, so the field yields an array
        // such as "full", "empty".
        v("pips", pips, gf::view::FullOrEmpty{full});
        // Here "shown" comes from the parent object, while fillAmount still comes from the image
        // itself.
        v("bar", bar, gf::view::FillShownByParent{});
        v("meter", meter);
        v("next", next);
        v("helper", helper, gf::view::Enabled{});
    }
};

class FieldJsonTest : public EngineFixture {
protected:
    FieldJsonTest() {
        Load([this](gf::Scene& s) {
            gf::SceneObject& root = s.CreateObject("Panel");
            panel = &root.AddComponent<Panel>();
            panel->full = gf::MakeSprite("pip", nullptr);
            panel->okBtn = &s.CreateObject("Ok", &root).AddComponent<gf::Button>(gf::Vec2{100, 50});
            panel->okBtn->interactable = false;
            panel->title = &s.CreateObject("Title", &root).AddComponent<gf::TextLabel>("HELLO", 40, gf::Vec2{200, 50});
            gf::SceneObject& hidden = s.CreateObject("Caption", &root);
            panel->caption = &hidden.AddComponent<gf::TextLabel>("unseen", 20, gf::Vec2{200, 50});
            hidden.SetActive(false);
            // One pip wears the panel's own full sprite and the other a different one, which gives
            // both words in a fixed order.
            for (const gf::SpritePtr& look : {panel->full, gf::MakeSprite("empty pip", nullptr)})
                panel->pips.push_back(&s.CreateObject("Pip", &root).AddComponent<gf::UiImage>(look, gf::Vec2{10, 10}));
            // The bar's frame is shown while the bar itself is switched off: the frame decides.
            gf::SceneObject& frame = s.CreateObject("Frame", &root);
            gf::SceneObject& bar = s.CreateObject("Bar", &frame);
            panel->bar = &bar.AddComponent<gf::UiImage>(nullptr, gf::Vec2{100, 10});
            panel->bar->fillAmount = 0.25f;
            bar.SetActive(false);
            gf::SceneObject& meter = s.CreateObject("Meter", &root);
            panel->meter = &meter.AddComponent<gf::UiImage>(nullptr, gf::Vec2{100, 10});
            panel->meter->fillAmount = 0.5f;
            // Pointing at itself is enough for next, since a listed Panel pointer shows only as
            // true or false and is not followed.
            panel->next = panel;
            panel->helper = &s.CreateObject("Helper", &root).AddComponent<gf::Button>();
            panel->helper->SetEnabled(false);
        });
    }
    Panel* panel = nullptr;
};

TEST_F(FieldJsonTest, EveryListedFieldShowsUnderItsNameByItsTypeOrItsView) {
    const nlohmann::json expected = {
        {"count", 3},
        {"open", true},
        {"okBtn", {{"active", true}, {"interactable", false}}},
        {"title", "HELLO"},
        {"caption", nullptr},
        {"missing", nullptr},
        {"full", "pip"},
        {"pips", {"full", "empty"}},
        {"bar", {{"shown", true}, {"fillAmount", 0.25f}}},
        {"meter", {{"shown", true}, {"fillAmount", 0.5f}}},
        {"next", true},
        {"helper", {{"enabled", false}}},
    };
    // Compares the whole object, so an extra key fails as well as a missing or wrong one.
    EXPECT_EQ(FieldsJson(*panel), expected);
}

TEST_F(FieldJsonTest, FollowsTheFieldsAsTheyChange) {
    panel->count = 7;
    panel->okBtn->object().SetActive(false);
    panel->caption->object().SetActive(true);
    // Switches off the frame, not the bar, which was inactive from the start; "shown" turns false
    // through the parent alone.
    panel->bar->object().Parent()->SetActive(false);
    // A pip with no sprite does not match full, so it counts as "empty".
    panel->pips[0]->sprite = nullptr;
    panel->next = nullptr;
    const nlohmann::json shown = FieldsJson(*panel);
    EXPECT_EQ(shown["count"], 7);
    EXPECT_EQ(shown["okBtn"]["active"], false);
    EXPECT_EQ(shown["caption"], "unseen");
    EXPECT_EQ(shown["bar"]["shown"], false);
    EXPECT_EQ(shown["pips"], nlohmann::json({"empty", "empty"}));
    EXPECT_EQ(shown["next"], false);
}

}  // namespace
