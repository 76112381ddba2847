/*
 * Checks what DrawListBuilder makes of a scene. The tests put objects with components into an
 * empty scene, call Build() with the engine's camera, and read the resulting DrawList through its
 * parts: backdrop, world and ui items, with particles in an array to the side. Build() returns a
 * reference to a list the builder refills on the next call, so a test that needs an earlier result
 * must copy it. The replaced operators new and delete serve one test, which compares the
 * allocation count around a second build. Expected places and sizes are in field units, with 1950
 * x 1080 as the field.
 */
#include "platform/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StampRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

// Counts this thread's heap allocations, to show that rebuilding a list allocates nothing.
// Inlined, the pair below looks to the compiler like memory from new given to free.
namespace {
// Grows for the whole run and is not reset, since the test framework and the scene setup allocate
// too. Just the difference between two readings means anything.
thread_local long tAllocations = 0;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global operator for the whole test program. The standard array form forwards here,
// so arrays are counted as well.
void* operator new(std::size_t size) {
    ++tAllocations;
    // malloc(0) may return null, but operator new must give a real pointer even for zero bytes, so
    // zero is asked for as one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The library's temporary buffers (stable_sort) take the no-throw form; it must pair with the
// delete below too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++tAllocations;
    // Null on failure is this form's contract: it is noexcept, so a throw here would end the
    // program.
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
// Compilers may call the sized form when they know the size. It has to lead to free as well, or
// memory from malloc would reach another deallocator; free needs no size.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using gf::Color;
using gf::DrawList;
using gf::Vec2;

namespace {

// An opaque white sprite of w x h pixels. The dimensions matter to the tests, because a listed
// sprite's size is its picture's size times the object's scale.
gf::SpritePtr Solid(int w, int h) { return gf::MakeSprite("solid", std::make_shared<gf::Image>(w, h, 0xFFFFFFFFu)); }

// Holds one builder for the length of a test, so references into its list outlive the Build() call
// and a second build reuses the first one's storage.
class DrawListBuilderTest : public EngineFixture {
protected:
    // Starts from a scene to which nothing is added, so that exact list sizes and orders depend on
    // what the test itself creates.
    void SetUp() override { Load([](gf::Scene&) {}); }

    // The position is in the world even under a parent: a child put at (300, 400) below a parent
    // at (100, 200) scaled by (2, 3) is still listed at (300, 400).
    gf::SceneObject& Object(Vec2 at, gf::SceneObject* parent = nullptr) {
        gf::SceneObject& o = scene().CreateObject("Object", parent);
        o.SetPosition({at.x, at.y, 0});
        return o;
    }
    gf::SpriteRenderer& AddSprite(Vec2 at, int order = 0) { return Object(at).AddComponent<gf::SpriteRenderer>(Solid(10, 10), order); }
    // Has no sprite and still gives a Panel, 50 x 50 and centred on the given point.
    gf::UiImage& AddImage(Vec2 at, gf::SceneObject* parent = nullptr, Color c = {}) {
        return Object(at, parent).AddComponent<gf::UiImage>(nullptr, Vec2{50, 50}, c);
    }
    // The reference is to the builder's own list. Calling this again changes what an earlier
    // result shows, which some tests use to look at the same list after a change.
    const DrawList& Build() { return builder.Build(scene(), engine.camera()); }

    gf::DrawListBuilder builder;
};

/// Where each item stands, to tell them apart: x of a sprite or a panel, x of a line's start,
/// x of a burst's first particle.
float XOf(const DrawList& list, const DrawList::Item& item) {
    if (const auto* s = std::get_if<DrawList::Sprite>(&item)) return s->position.x;
    if (const auto* l = std::get_if<DrawList::Line>(&item)) return l->start.x;
    // A burst item holds just a range, first and count, into the list's shared particle array,
    // which is why this function needs the list as well as the item.
    if (const auto* p = std::get_if<DrawList::Particles>(&item)) return list.particles[p->first].centre.x;
    // A panel's rect starts at its left edge, so half the width leads back to the object's x: an
    // image put at 10 with width 50 starts at -15, and -15 + 25 = 10.
    if (const auto* p = std::get_if<DrawList::Panel>(&item)) return p->rect.x + p->rect.w / 2;
    // Reached for kinds without a branch above, such as text or stamps. No expected list in these
    // tests contains -1, so such an item shows up as a mismatch.
    return -1;
}
std::vector<float> Xs(const DrawList& list, const std::vector<DrawList::Item>& items) {
    std::vector<float> xs;
    for (const auto& item : items) xs.push_back(XOf(list, item));
    return xs;
}

// Mixes sprites, a line and a burst to show that the kinds share one order. Sorted, the items are
// the burst (-2), then 2, 3 and 5 (order 1, as created), then 1 and the two at 6 (order 5).
TEST_F(DrawListBuilderTest, TheWorldIsSortedByOrderAndByCreationAmongEquals) {
    AddSprite({1, 0}, 5);
    AddSprite({2, 0}, 1);
    gf::SceneObject& beam = Object({0, 0});
    auto& line = beam.AddComponent<gf::LineRenderer>();
    line.start = {3, 0, 0};
    line.end = {100, 0, 0};
    line.sortingOrder = 1;
    gf::SceneObject& burst = Object({4, 0});
    gf::ParticleSystem::Settings still;
    still.burstCount = 1;
    // Without speed the particle stays on its object, so its x is exactly 4 and can be compared
    // with ==.
    still.speedMin = still.speedMax = 0;
    burst.AddComponent<gf::ParticleSystem>(still).Play();
    burst.GetComponent<gf::ParticleSystem>()->sortingOrder = -2;
    AddSprite({5, 0}, 1);
    // Two on one object: the component added first is first among equals.
    gf::SceneObject& both = Object({6, 0});
    both.AddComponent<gf::SpriteRenderer>(Solid(10, 10), 5);
    auto& second = both.AddComponent<gf::SpriteRenderer>(Solid(10, 10), 5);
    const DrawList& list = Build();
    EXPECT_EQ(Xs(list, list.world), (std::vector<float>{4, 2, 3, 5, 1, 6, 6}));
    second.sortingOrder = 0;
    // The result is dropped because list already refers to the refilled list. The second sprite at
    // 6, now of order 0, moves up between the burst at -2 and the items of order 1.
    Build();
    EXPECT_EQ(Xs(list, list.world), (std::vector<float>{4, 6, 2, 3, 5, 1, 6}));
}

// Enough items that an unstable sort would show: the order a stable sort of the creation order gives.
TEST_F(DrawListBuilderTest, ManyEqualOrdersKeepTheirCreationOrder) {
    std::vector<int> orders;
    // 7919 leaves 4 when divided by 5, so the orders run -2, 2, 1, 0, -1 and repeat. That gives 40
    // sprites of each order, spread evenly through the creation order.
    for (int i = 0; i < 200; ++i) orders.push_back((i * 7919) % 5 - 2);
    for (int i = 0; i < 200; ++i) AddSprite({float(i), 0}, orders[size_t(i)]);
    std::vector<float> expected;
    // Does a stable sort by hand: one pass for each order from lowest to highest, taking sprites
    // as created. The result begins 0, 5, 10, the sprites of order -2.
    for (int order = -2; order <= 2; ++order)
        for (int i = 0; i < 200; ++i)
            if (orders[size_t(i)] == order) expected.push_back(float(i));
    const DrawList& list = Build();
    EXPECT_EQ(Xs(list, list.world), expected);
}

// Every way of hiding something from the world, each of which must leave it out.
struct Hidden {
    const char* name;
    // Gets the renderer, from which it can also reach the object and that object's parent.
    std::function<void(gf::SpriteRenderer&)> hide;
};
// GoogleTest finds this by argument lookup and prints the name when a case fails, in place of the
// raw bytes of the struct.
void PrintTo(const Hidden& h, std::ostream* os) { *os << h.name; }
// The parameter comes in through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second testing::Test base.
class HiddenSprites : public DrawListBuilderTest, public testing::WithParamInterface<Hidden> {};

// The second sprite guards against a false pass: an empty list could also come from a build that
// lists nothing. The hidden one has a parent so that the parent case has something to switch off.
TEST_P(HiddenSprites, AreLeftOut) {
    gf::SceneObject& parent = Object({0, 0});
    gf::SpriteRenderer& s = Object({500, 500}, &parent).AddComponent<gf::SpriteRenderer>(Solid(10, 10));
    AddSprite({900, 500});  // stays
    GetParam().hide(s);
    const DrawList& list = Build();
    EXPECT_EQ(Xs(list, list.world), (std::vector<float>{900}));
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenSprites,
    testing::Values(Hidden{"RendererDisabled", [](gf::SpriteRenderer& s) { s.SetEnabled(false); }},
                    Hidden{"ObjectSwitchedOff", [](gf::SpriteRenderer& s) { s.object().SetActive(false); }},
                    Hidden{"ParentSwitchedOff", [](gf::SpriteRenderer& s) { s.object().Parent()->SetActive(false); }},
                    Hidden{"Transparent", [](gf::SpriteRenderer& s) { s.material->color.a = 0; }},
                    Hidden{"NoSprite", [](gf::SpriteRenderer& s) { s.sprite = nullptr; }},
                    Hidden{"SpriteWithoutPicture", [](gf::SpriteRenderer& s) { s.sprite = gf::MakeSprite("empty", nullptr); }},
                    Hidden{"ScaledToNothing", [](gf::SpriteRenderer& s) { s.object().SetLocalScale({0, 1, 1}); }}),
    [](const testing::TestParamInfo<Hidden>& info) { return std::string(info.param.name); });

TEST_F(DrawListBuilderTest, ASpriteCarriesItsObjectsTransformAndColour) {
    gf::SceneObject& parent = Object({100, 200});
    parent.SetLocalScale({2, 3, 1});
    gf::SceneObject& o = Object({300, 400}, &parent);
    o.SetLocalScale({-1, 1, 1});
    o.SetRotation(30);
    auto& s = o.AddComponent<gf::SpriteRenderer>(Solid(10, 20));
    s.material->color = {1, 0.5f, 0.25f, 0.75f};
    // Taken by value, since the second Build() below refills the list this sprite came from.
    const DrawList::Sprite d = std::get<DrawList::Sprite>(Build().world.at(0));
    EXPECT_EQ(d.position, (Vec2{300, 400}));
    // The scales multiply down the hierarchy and lose their sign: 10 x |2 x -1| = 20 and 20 x |3 x
    // 1| = 60. The sign of the x scale goes into flipX instead.
    EXPECT_EQ(d.size, (Vec2{20, 60})) << "the picture's size times the scales, mirrored or not";
    EXPECT_FLOAT_EQ(d.rotation, 30);
    EXPECT_TRUE(d.flipX) << "a mirrored object";
    EXPECT_FALSE(d.flipY);
    EXPECT_EQ(d.color, (Color{1, 0.5f, 0.25f, 0.75f}));
    s.flipX = true;  // flipped on a mirrored object: back the right way round
    EXPECT_FALSE(std::get<DrawList::Sprite>(Build().world.at(0)).flipX);
}

// A star layer's sheet is shared, never copied, and stands where its object and offset put it,
// sorted among the sprites; one that has nothing to show is left out.
TEST_F(DrawListBuilderTest, AStampSheetStandsAtItsObjectAndOffsetAmongTheSprites) {
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = std::make_shared<gf::Image>(4, 4, 0xFFFFFFFFu);
    sheet->stamps = {{{10, 20}, 0, 0, 4, 4}};
    gf::SceneObject& parent = Object({100, 50});
    gf::SceneObject& o = Object({300, 400}, &parent);
    o.SetLocalScale({2, 2, 1});  // does not apply to stamps
    o.AddComponent<gf::StampRenderer>(sheet, Vec2{-75, -40}, -100);
    AddSprite({900, 500}, -200);
    AddSprite({950, 500}, 0);
    // A sheet without picture or stamps. It must add no item, which the count of three below
    // confirms.
    Object({0, 0}).AddComponent<gf::StampRenderer>(std::make_shared<gf::StampSheet>(), Vec2{}, -100);
    const DrawList& list = Build();
    ASSERT_EQ(list.world.size(), 3u);
    const auto* stamps = std::get_if<DrawList::Stamps>(&list.world[1]);
    ASSERT_NE(stamps, nullptr);
    EXPECT_EQ(stamps->sheet.get(), sheet.get());
    // The offset is added unscaled to the object's world position: 300 - 75 = 225 and 400 - 40 =
    // 360. Had the scale of 2 applied, the origin would be (150, 320).
    EXPECT_EQ(stamps->origin, (Vec2{225, 360}));
}

TEST_F(DrawListBuilderTest, ABurstListsItsVisibleParticlesWhereItsObjectIs) {
    gf::SceneObject& o = Object({700, 300});
    gf::ParticleSystem::Settings st;
    st.burstCount = 8;
    // Equal limits give the particles one common lifetime, so at half time they are all still
    // alive and share one size and colour.
    st.lifetimeMin = st.lifetimeMax = 1.0f;
    st.colorStart = {1, 1, 1, 1};
    st.colorEnd = {1, 0, 0, 0};
    st.sizeStart = 10;
    st.sizeEnd = 30;
    auto& ps = o.AddComponent<gf::ParticleSystem>(st);
    EXPECT_TRUE(Build().world.empty()) << "not playing";
    ps.Play();
    Step(30);  // half their life
    const DrawList& list = Build();
    ASSERT_EQ(list.world.size(), 1u);
    const auto& burst = std::get<DrawList::Particles>(list.world[0]);
    ASSERT_EQ(burst.count, 8u);
    for (uint32_t i = burst.first; i < burst.first + burst.count; ++i) {
        const DrawList::Particle& p = list.particles[i];
        // The list keeps the system's own particle order, and the system stores positions relative
        // to its object. The index is rebased by first because the array is shared by the whole
        // list.
        const Vec2 offset = ps.Particles()[i - burst.first].position;
        EXPECT_NEAR(p.centre.x, 700 + offset.x, 1e-3f);
        EXPECT_NEAR(p.centre.y, 300 + offset.y, 1e-3f);
        // Halfway from 10 to 30. The tolerances leave room for one step of 1/60 second: that
        // shifts the size by 0.33 and a colour channel by 0.017.
        EXPECT_NEAR(p.size, 20, 0.5f);
        EXPECT_NEAR(p.color.g, 0.5f, 0.02f);
        EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    }
}

// World and interface are separate lists, so a sprite's order of 100 cannot lift it above an
// image. Interface items have no sorting here; creation decides.
TEST_F(DrawListBuilderTest, TheInterfaceComesAfterTheWorldInCreationOrder) {
    AddImage({10, 0});
    AddSprite({20, 0}, 100);
    gf::UiImage& parent = AddImage({30, 0});
    AddImage({40, 0});
    AddImage({50, 0}, &parent.object());  // made last, drawn last, whatever its parent
    const DrawList& list = Build();
    EXPECT_EQ(Xs(list, list.world), (std::vector<float>{20}));
    EXPECT_EQ(Xs(list, list.ui), (std::vector<float>{10, 30, 40, 50}));
}

// The look of an interface picture under each kind of control and group.
struct LookCase {
    const char* name;
    // Builds the controls or groups and returns the innermost object, below which the test hangs
    // the picture.
    std::function<gf::SceneObject&(gf::Scene&)> makeParent;
    Color expected;  // of a white, opaque picture below it
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
class Looks : public DrawListBuilderTest, public testing::WithParamInterface<LookCase> {};

TEST_P(Looks, AreFoldedIntoThePicturesColour) {
    gf::SceneObject& parent = GetParam().makeParent(scene());
    gf::SceneObject& child = scene().CreateObject("Picture", &parent);
    child.AddComponent<gf::UiImage>(nullptr, Vec2{50, 50}, Color{1, 1, 1, 1});
    const DrawList& list = Build();
    const DrawList::Panel* panel = nullptr;
    // A control may list items of its own, as a slider does, so the picture need not come first.
    // Keeping the last panel finds it, because it was created last.
    for (const auto& item : list.ui)
        if (const auto* p = std::get_if<DrawList::Panel>(&item)) panel = p;
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->color.r, GetParam().expected.r);
    EXPECT_FLOAT_EQ(panel->color.g, GetParam().expected.g);
    EXPECT_FLOAT_EQ(panel->color.b, GetParam().expected.b);
    EXPECT_FLOAT_EQ(panel->color.a, GetParam().expected.a);
}

gf::SceneObject& Plain(gf::Scene& s) { return s.CreateObject("Plain"); }
gf::SceneObject& PressedButton(gf::Scene& s) {
    gf::SceneObject& o = s.CreateObject("Button");
    o.AddComponent<gf::Button>().pressed = true;
    return o;
}
// Being switched off outranks being pressed. The expected colour is (0.45, 0.45, 0.5, 0.75), not
// the pressed grey of 0.75.
gf::SceneObject& DisabledButton(gf::Scene& s) {
    gf::SceneObject& o = s.CreateObject("Button");
    auto& b = o.AddComponent<gf::Button>();
    b.interactable = false;
    b.pressed = true;  // switched off while held: looks switched off
    return o;
}
gf::SceneObject& DisabledToggle(gf::Scene& s) {
    gf::SceneObject& o = s.CreateObject("Toggle");
    o.AddComponent<gf::Toggle>().interactable = false;
    return o;
}
gf::SceneObject& DisabledSlider(gf::Scene& s) {
    gf::SceneObject& o = s.CreateObject("Slider");
    o.AddComponent<gf::Slider>().interactable = false;
    return o;
}
// Groups multiply down the hierarchy.
gf::SceneObject& NestedGroups(gf::Scene& s) {
    // 0.5 x 0.4 gives the expected alpha of 0.2; the colour channels are not touched by groups.
    gf::SceneObject& outer = s.CreateObject("Outer");
    outer.AddComponent<gf::GroupAlpha>(0.5f);
    gf::SceneObject& inner = s.CreateObject("Inner", &outer);
    inner.AddComponent<gf::GroupAlpha>(0.4f);
    return inner;
}
// The nearest control decides: a pressed button inside a switched-off toggle looks pressed.
gf::SceneObject& ButtonInToggle(gf::Scene& s) {
    gf::SceneObject& toggle = DisabledToggle(s);
    gf::SceneObject& button = s.CreateObject("Button", &toggle);
    button.AddComponent<gf::Button>().pressed = true;
    // The group's fade still applies when the button decides the tint, so alpha is 0.5. If the
    // toggle's look were mixed in, its alpha of 0.75 would bring that down to 0.375.
    button.AddComponent<gf::GroupAlpha>(0.5f);
    return button;
}

INSTANTIATE_TEST_SUITE_P(Controls, Looks,
                         testing::Values(LookCase{"Plain", Plain, {1, 1, 1, 1}},
                                         LookCase{"PressedButton", PressedButton, {0.75f, 0.75f, 0.75f, 1}},
                                         LookCase{"DisabledButton", DisabledButton, {0.45f, 0.45f, 0.5f, 0.75f}},
                                         LookCase{"DisabledToggle", DisabledToggle, {0.45f, 0.45f, 0.5f, 0.75f}},
                                         LookCase{"DisabledSlider", DisabledSlider, {0.45f, 0.45f, 0.5f, 0.75f}},
                                         LookCase{"NestedGroups", NestedGroups, {1, 1, 1, 0.2f}},
                                         LookCase{"ButtonInToggle", ButtonInToggle, {0.75f, 0.75f, 0.75f, 0.5f}}),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// A caption keeps its own colour (its texture is made in it) and carries the control's tint
// apart, so pressing a button does not make its text anew.
TEST_F(DrawListBuilderTest, ACaptionKeepsItsColourAndCarriesTheTintAndFadeApart) {
    gf::SceneObject& button = PressedButton(scene());
    button.AddComponent<gf::GroupAlpha>(0.5f);
    gf::SceneObject& caption = scene().CreateObject("Caption", &button);
    caption.SetPosition({975, 540, 0});
    caption.SetLocalScale({1, 2, 1});
    auto& label = caption.AddComponent<gf::TextLabel>("PLAY AGAIN, OR NOT AT ALL", 40.0f, Vec2{400, 60});
    label.color = {1, 0.8f, 0.2f, 0.9f};
    label.bold = true;
    const DrawList& list = Build();
    // The caption is item 0 although its button was made first: a Button alone lists nothing to
    // draw.
    const auto& text = std::get<DrawList::Text>(list.ui.at(0));
    EXPECT_EQ(list.TextOf(text), "PLAY AGAIN, OR NOT AT ALL");
    EXPECT_FLOAT_EQ(text.size, 80) << "the font grows with the object's height";
    // Centred on the object with the height doubled by its scale: 975 - 400 / 2 = 775, and 540 -
    // 120 / 2 = 480.
    EXPECT_EQ(text.rect, (gf::Rect{775, 480, 400, 120}));
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, DrawList::Align::Center);
    EXPECT_FLOAT_EQ(text.color.r, 1);
    EXPECT_FLOAT_EQ(text.color.g, 0.8f);
    EXPECT_FLOAT_EQ(text.color.b, 0.2f);
    // The group's fade goes into the text's colour, 0.9 x 0.5, and not into the tint, whose alpha
    // stays 1. Applying it in both places would fade the caption twice.
    EXPECT_FLOAT_EQ(text.color.a, 0.45f) << "its alpha with the group's";
    EXPECT_EQ(text.tint, (Color{0.75f, 0.75f, 0.75f, 1}));
}

// The group sits on the same object as the components it affects, so a group covers its own object
// and not just the children. World sprites ignore it.
TEST_F(DrawListBuilderTest, AGroupFadedOutHidesItsInterfaceButNotASpriteBesideIt) {
    gf::SceneObject& o = Object({500, 500});
    o.AddComponent<gf::GroupAlpha>(0.0f);
    o.AddComponent<gf::UiImage>(nullptr, Vec2{50, 50});
    o.AddComponent<gf::TextLabel>("HIDDEN", 40.0f, Vec2{200, 50});
    o.AddComponent<gf::SpriteRenderer>(Solid(10, 10));
    const DrawList& list = Build();
    EXPECT_TRUE(list.ui.empty());
    EXPECT_EQ(list.world.size(), 1u);
}

TEST_F(DrawListBuilderTest, FillsAndSlidersCarryTheirAmountsClamped) {
    // Four elements are made and three listed: the empty radial one is dropped, which puts the
    // slider at index 2.
    auto& bar = AddImage({975, 100});
    bar.fillMethod = gf::UiImage::Fill::Vertical;
    bar.fillAmount = 1.5f;
    auto& plain = AddImage({975, 200});
    plain.fillAmount = 0.25f;  // no fill method: shown whole
    auto& empty = AddImage({975, 300});
    empty.fillMethod = gf::UiImage::Fill::Radial;
    empty.fillAmount = 0;  // nothing to show
    gf::SceneObject& track = Object({975, 540});
    track.SetLocalScale({1, 2, 1});
    auto& slider = track.AddComponent<gf::Slider>(Vec2{400, 20}, 0.0f, 10.0f, 2.5f);
    slider.fillSprite = Solid(400, 20);
    slider.handleSprite = Solid(30, 30);
    slider.handleSize = {30, 30};
    const DrawList& list = Build();
    ASSERT_EQ(list.ui.size(), 3u);
    const auto& a = std::get<DrawList::Panel>(list.ui[0]);
    EXPECT_EQ(a.fill, DrawList::Fill::Vertical);
    EXPECT_FLOAT_EQ(a.amount, 1);
    const auto& b = std::get<DrawList::Panel>(list.ui[1]);
    EXPECT_EQ(b.fill, DrawList::Fill::None);
    EXPECT_FLOAT_EQ(b.amount, 1);
    const auto& s = std::get<DrawList::Slider>(list.ui[2]);
    // The value is given as a share of the slider's range: (2.5 - 0) / (10 - 0) = 0.25.
    EXPECT_FLOAT_EQ(s.value, 0.25f);
    EXPECT_EQ(s.track, (gf::Rect{775, 520, 400, 40}));
    // The handle's centre is a quarter along the track, 775 + 0.25 x 400 = 875. The height scale
    // of 2 makes both its sides 60, so the rect starts at 875 - 30 = 845 and 540 - 30 = 510.
    EXPECT_EQ(s.handle, (gf::Rect{845, 510, 60, 60})) << "at the value, grown with the track's height";
    EXPECT_EQ(s.fillImage, slider.fillSprite->image);
    EXPECT_EQ(s.handleImage, slider.handleSprite->image);
}

// Once the list has grown to a frame's size, reading the same frame again allocates nothing:
// the window reads one sixty times a second.
TEST_F(DrawListBuilderTest, RebuildingAFrameAllocatesNothing) {
    for (int i = 0; i < 50; ++i) AddSprite({float(i * 30), 100}, i % 7);
    gf::SceneObject& beam = Object({0, 0});
    auto& line = beam.AddComponent<gf::LineRenderer>();
    line.end = {1000, 500, 0};
    gf::ParticleSystem::Settings st;
    st.burstCount = 40;
    Object({500, 500}).AddComponent<gf::ParticleSystem>(st).Play();
    gf::SceneObject& hud = Object({0, 0});
    hud.AddComponent<gf::GroupAlpha>(0.8f);
    for (int i = 0; i < 10; ++i) {
        gf::SceneObject& b = Object({float(100 + i * 150), 900}, &hud);
        b.AddComponent<gf::UiImage>(Solid(100, 100), Vec2{100, 100});
        b.AddComponent<gf::Button>(Vec2{100, 100});
        // Too long for the buffer inside a std::string, so a rebuild that copied the caption into
        // a fresh string would be counted.
        b.AddComponent<gf::TextLabel>("A caption longer than any short string", 30.0f, Vec2{100, 40});
    }
    Object({975, 300}).AddComponent<gf::Slider>(Vec2{400, 20}, 0.0f, 1.0f, 0.5f).handleSprite = Solid(30, 30);
    Build();
    // Read after the first build, which is allowed to grow the storage, and directly before the
    // second, so nothing but that build lies between the two readings.
    const long before = tAllocations;
    const DrawList& list = Build();
    EXPECT_EQ(tAllocations - before, 0);
    // Fifty sprites, the line and the burst make 52; ten images, ten captions and the slider make
    // 21. The counts prove that the build measured above really had a full frame to list.
    EXPECT_EQ(list.world.size(), 52u);
    EXPECT_EQ(list.ui.size(), 21u);
}

// ---- The screen beyond the field ----

struct TileCase {
    const char* name;
    Vec2 screen;
    Vec2 at;  // where the backdrop's picture stands (its centre)
    int tiles;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

// Runs two tests over the same screens, one for a backdrop picture and one for a stamp sheet, so
// both kinds have to pass the same cases.
class BackdropTiles : public DrawListBuilderTest, public testing::WithParamInterface<TileCase> {};

TEST_P(BackdropTiles, CoverTheScreenSideBySideWithTheRowsAboveAndBelowMirrored) {
    const TileCase& c = GetParam();
    engine.camera().SetScreenSize(c.screen);
    auto& backdrop = AddSprite(c.at, -300);
    // As large as the field, so a picture centred at (975, 540) covers the field exactly and
    // further tiles are needed just for margins or scrolling.
    backdrop.sprite = Solid(1950, 1080);
    backdrop.backdrop = true;
    const DrawList& list = Build();
    EXPECT_TRUE(list.world.empty());
    ASSERT_EQ(list.backdrop.size(), size_t(c.tiles));
    const gf::Rect visible = engine.camera().VisibleRect();
    // Start inside out, so that the first tile sets all four edges.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const DrawList::Item& item : list.backdrop) {
        const auto& tile = std::get<DrawList::Sprite>(item);
        EXPECT_EQ(tile.size, (Vec2{1950, 1080}));
        // Whole pictures apart from its own place, mirrored in every other row.
        const float columns = (tile.position.x - c.at.x) / 1950, rows = (tile.position.y - c.at.y) / 1080;
        // Compared without tolerance: a tile must stand at a whole number of picture sizes from
        // the original, or a seam could open between neighbours.
        EXPECT_EQ(columns, std::round(columns));
        EXPECT_EQ(rows, std::round(rows));
        // The row below the original is -1, and -1 % 2 is -1 in C++, so the sign is removed before
        // testing for an odd row.
        EXPECT_EQ(tile.flipY, int(std::fabs(rows)) % 2 == 1) << "row " << rows;
        EXPECT_FALSE(tile.flipX);
        left = std::min(left, tile.position.x - 975), right = std::max(right, tile.position.x + 975);
        bottom = std::min(bottom, tile.position.y - 540), top = std::max(top, tile.position.y + 540);
    }
    EXPECT_LE(left, visible.x);
    EXPECT_GE(right, visible.x + visible.w);
    EXPECT_LE(bottom, visible.y);
    EXPECT_GE(top, visible.y + visible.h);
}

// A star layer kept as stamps repeats exactly as the picture of its layer would: the same places,
// the same rows mirrored.
TEST_P(BackdropTiles, AStarLayersStampsRepeatAsAPictureOfTheLayerWould) {
    const TileCase& c = GetParam();
    engine.camera().SetScreenSize(c.screen);
    auto& picture = AddSprite(c.at, -300);
    picture.sprite = Solid(1950, 1080);
    picture.backdrop = true;
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = std::make_shared<gf::Image>(4, 4, 0xFFFFFFFFu);
    sheet->stamps = {{{10, 20}, 0, 0, 4, 4}};
    sheet->size = {1950, 1080};
    // The offset of half a layer puts the sheet's origin at the lower left corner of the layer,
    // whose centre is then c.at like the picture's.
    Object(c.at).AddComponent<gf::StampRenderer>(sheet, Vec2{-975, -540}, -200).backdrop = true;
    const DrawList& list = Build();
    ASSERT_EQ(list.backdrop.size(), 2 * size_t(c.tiles));
    // Order -300 sorts before -200, so the list holds the picture's tiles first and then as many
    // stamp items, and item i of one half matches item i of the other.
    for (size_t i = 0; i < size_t(c.tiles); ++i) {
        const auto& tile = std::get<DrawList::Sprite>(list.backdrop[i]);
        const auto* stamps = std::get_if<DrawList::Stamps>(&list.backdrop[size_t(c.tiles) + i]);
        ASSERT_NE(stamps, nullptr);
        EXPECT_EQ(stamps->sheet.get(), sheet.get());
        EXPECT_EQ(stamps->origin, (tile.position - Vec2{975, 540}));
        EXPECT_EQ(stamps->flipY, tile.flipY);
    }
}

// The counts follow from the visible rect. On the scrolled tablet the picture spans x -1375 to
// 575, so one more column is needed to reach 1950, and three rows cover y -191.25 to 1271.25: 2 x
// 3 = 6. On the tallest screen 1950 x 16384 units are visible in height, which takes 14791 rows on
// either side of the original: 29583.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackdropTiles,
    testing::Values(TileCase{"FieldAtItsPlaceIsItsOwnPictureAlone", {1950, 1080}, {975, 540}, 1},
                    TileCase{"FieldScrolledTakesTheNextToItsRight", {1950, 1080}, {500, 540}, 2},
                    TileCase{"PhoneAtItsPlaceTakesOneEitherSide", {2400, 1080}, {975, 540}, 3},
                    TileCase{"PhoneScrolled", {2400, 1080}, {500, 540}, 2},
                    TileCase{"TabletTakesMirroredRowsAboveAndBelow", {1440, 1080}, {975, 540}, 3},
                    TileCase{"TabletScrolled", {1440, 1080}, {-400, 540}, 6},
                    TileCase{"TallestScreenTakesEveryRow", {1, 16384}, {975, 540}, 29583}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen's size comes from outside (a window, a script); whatever its shape, the repeat stays
// within reach and every tile stands at a finite place.
TEST_F(DrawListBuilderTest, AScreenOfAnyShapeGetsABoundedBackdrop) {
    auto& backdrop = AddSprite({975, 540}, -300);
    backdrop.sprite = Solid(1950, 1080);
    backdrop.backdrop = true;
    // Two shapes have extreme aspects, about 1e31 and 1e30. The square one has sides close to the
    // largest float, about 3.4e38, so even adding them overflows to infinity.
    for (const Vec2 screen : {Vec2{10, 1e-30f}, Vec2{1e30f, 1}, Vec2{3e38f, 3e38f}}) {
        engine.camera().SetScreenSize(screen);
        const DrawList& list = Build();
        EXPECT_GE(list.backdrop.size(), 1u);
        // Room for 65536 repeats on either side of the picture along one axis, plus the picture
        // itself: 131073.
        EXPECT_LE(list.backdrop.size(), 2u * 65536 + 1);
        for (const DrawList::Item& item : list.backdrop) {
            const Vec2 at = std::get<DrawList::Sprite>(item).position;
            // An ASSERT stops at the first bad tile; an EXPECT could report more than a hundred
            // thousand.
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << screen.x << " x " << screen.y;
        }
    }
}

// Without its layer's size a sheet cannot be repeated, but it still shows.
TEST_F(DrawListBuilderTest, ABackdropSheetWithoutItsLayersSizeStandsOnce) {
    // Wide enough to leave margins of 225 units, so a sheet that could repeat would have a reason
    // to.
    engine.camera().SetScreenSize({2400, 1080});
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = std::make_shared<gf::Image>(4, 4, 0xFFFFFFFFu);
    sheet->stamps = {{{10, 20}, 0, 0, 4, 4}};
    Object({300, 200}).AddComponent<gf::StampRenderer>(sheet, Vec2{}, -200).backdrop = true;
    const DrawList& list = Build();
    ASSERT_EQ(list.backdrop.size(), 1u);
    EXPECT_EQ(std::get<DrawList::Stamps>(list.backdrop[0]).origin, (Vec2{300, 200}));
}

TEST_F(DrawListBuilderTest, BackdropsSortAmongThemselvesApartFromTheWorld) {
    auto backdrop = [&](int order, Color c) {
        auto& r = AddSprite({975, 540}, order);
        r.sprite = Solid(1950, 1080);
        r.material->color = c;
        r.backdrop = true;
    };
    // Created first but of the higher order, so the green one must come second; creation order
    // alone would give the opposite result.
    backdrop(-100, {0, 1, 0, 1});
    AddSprite({100, 100}, -500);  // a world sprite, however low its order
    backdrop(-300, {1, 0, 0, 1});
    const DrawList& list = Build();
    ASSERT_EQ(list.backdrop.size(), 2u);
    EXPECT_EQ(std::get<DrawList::Sprite>(list.backdrop[0]).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(std::get<DrawList::Sprite>(list.backdrop[1]).color, (Color{0, 1, 0, 1}));
    ASSERT_EQ(list.world.size(), 1u);
    EXPECT_EQ(Xs(list, list.world), (std::vector<float>{100}));
}

TEST_F(DrawListBuilderTest, AnAnchoredElementIsListedWhereItsHitTestFindsIt) {
    engine.camera().SetScreenSize({2400, 1080});
    auto& image = AddImage({1900, 1000});
    image.anchor = gf::Anchor::kTopRight;
    auto& label = Object({1900, 1000}).AddComponent<gf::TextLabel>("99", 40.0f, Vec2{100, 50});
    label.anchor = gf::Anchor::kTopRight;
    const DrawList& list = Build();
    ASSERT_EQ(list.ui.size(), 2u);
    // The screen shows 225 units beyond the field's right edge and none above it, so the anchor
    // moves the centre from (1900, 1000) to (2125, 1000). Less half of 50, the rect starts at
    // (2100, 975).
    EXPECT_EQ(std::get<DrawList::Panel>(list.ui[0]).rect, (gf::Rect{2100, 975, 50, 50}));
    EXPECT_EQ(std::get<DrawList::Panel>(list.ui[0]).rect, image.CanvasRect());
    EXPECT_EQ(std::get<DrawList::Text>(list.ui[1]).rect, label.CanvasRect());
    // The point is in field units and lies inside the label's rect too, x 2075 to 2175. The image
    // is found although the label was made later, so a label does not take the hit.
    EXPECT_EQ(engine.ui().HitTest({2120, 990}), &image);
}

// The list is in field units: on any screen of the field's own shape it is the same list, to
// the bit, however the elements are anchored.
TEST_F(DrawListBuilderTest, EveryScreenOfTheFieldsShapeGetsTheSameList) {
    auto& backdrop = AddSprite({500, 540}, -300);
    backdrop.sprite = Solid(1950, 1080);
    backdrop.backdrop = true;
    AddSprite({1200, 700});
    for (gf::Anchor anchor : {gf::Anchor::kTopLeft, gf::Anchor::kBottomRight, gf::Anchor::kStretch, gf::Anchor{}})
        AddImage({1900.5f, 33.25f}).anchor = anchor;
    engine.camera().SetScreenSize({1950, 1080});
    // Copied on purpose. A reference would follow the builder's list, and each comparison below
    // would hold the list against itself.
    const DrawList field = Build();
    // 1300 x 720 is the hard case: its scale of 2/3 has no exact binary form, while 1/2 and 2 do.
    // Any rounding left in the visible rect would reach the anchored images and fail the exact
    // comparison.
    for (Vec2 screen : {Vec2{1300, 720}, Vec2{975, 540}, Vec2{3900, 2160}}) {
        engine.camera().SetScreenSize(screen);
        EXPECT_EQ(Build(), field) << screen.x << " x " << screen.y;
    }
}

}  // namespace
