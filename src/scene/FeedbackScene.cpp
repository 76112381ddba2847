/*
 * Builds three overlays under the in-run controls: flashes for hits, score popups and the
 * first-run hints. Each builder makes a group, adds the component that runs it and gives that
 * component the parts and references it works with. The game manager, the laser and the player's
 * controls with their fire button must already be in refs, because they are dereferenced here.
 * Interface elements draw in creation order, so a later overlay lies over an earlier one.
 */
#include "scene/FeedbackScene.h"

#include <string>

#include "game/FirstRunLesson.h"
#include "game/GameManager.h"
#include "game/ScorePopups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "ship/Controls.h"
#include "ship/HitFeedback.h"
#include "ship/LaserBtnScript.h"

using gf::TextLabel;
using gf::Vec2;
namespace layout = ui::layout;
namespace lesson = ui::layout::lesson;
namespace style = ui::style;
namespace font = ui::font;

namespace {

void BuildHitFeedback(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = ui::Group(scene, {.name = "Hit Feedback", .parent = refs.inRunControls});
    auto& feedback = root.AddComponent<HitFeedback>();
    feedback.player = refs.player;
    feedback.settings = refs.playerSettings;
    feedback.blast = refs.shipBlast;
    // Neither takes a touch: the run goes on under them. Both reach the screen's edges.
    feedback.edgeFlash = &ui::Image(scene, {.name = "Edge Flash", .parent = &root, .anchor = layout::kScreenAnchor,
                                            .size = layout::kScreen, .sprite = gf::MakeSprite("edgeFlash", art.edgeFlash),
                                            .raycastTarget = false});
    // It has no sprite, so it is a plain rectangle in its colour, and it is made after the edge
    // flash, so it draws over it.
    feedback.blastFlash = &ui::Image(scene, {.name = "Blast Flash", .parent = &root, .anchor = layout::kScreenAnchor,
                                             .size = layout::kScreen, .color = style::kBlastFlash, .raycastTarget = false});
}

void BuildScorePopups(gf::Scene& scene, SceneRefs& refs) {
    gf::SceneObject& root = ui::Group(scene, {.name = "Score Popups", .parent = refs.inRunControls});
    auto& popups = root.AddComponent<ScorePopups>();
    // The box and font size are fixed in the template; shrinkToFit keeps a long number on one line
    // inside that box.
    popups.popup = gf::SpawnTemplate("Score Popup", [](gf::SceneObject& o) {
        auto& label = o.AddComponent<TextLabel>("+0", font::kPopup, layout::kPopupSize);
        label.bold = true;
        label.shrinkToFit = true;
    });
    popups.pointsColor = style::kTitle;
    popups.emeraldsColor = style::kEmeralds;
    refs.gameManager->scorePopups = &popups;
}

// A hint: a panel with an icon on its left and two lines, the first in gold, faded in and out
// as a whole, all of it keeping to the same edges of the screen.
struct HintParts {
    // Both point to components owned by the hint's objects, so they are good only while those
    // objects exist.
    gf::GroupAlpha* fade;
    gf::TextLabel* headline;
};

// Builds one hint at group alpha 0, so it starts unseen, and returns the fade and the first line
// for the lesson to drive. Each child's position is worked out from `at` in canvas units, the same
// units as the group's own position. The anchor goes to each image and label separately because
// the group carries none; a child left without it would drift from the rest on a screen with
// margins.
HintParts Hint(gf::Scene& scene, gf::SceneObject& parent, const char* name, Vec2 at, Vec2 size, gf::Anchor anchor,
                     const GameArt::ImagePtr& icon, const char* iconName, TextId first, TextId second) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& hint = ui::Group(scene, {.name = name, .parent = &parent, .pos = at});
    auto& fade = hint.AddComponent<gf::GroupAlpha>(0.0f);
    ui::Image(scene, {.name = std::string(name) + " Panel", .parent = &hint, .pos = at, .anchor = anchor, .size = size,
                      .sprite = gf::MakeSprite("panel", art.panel), .raycastTarget = false});
    // The panel's left edge, plus half the icon, plus a gap of 24. With the hint at x 500 and 600
    // wide and an icon 100 wide, iconX is 500 - 300 + 50 + 24 = 274, so the icon covers 224 to
    // 324.
    const float iconX = at.x - size.x * 0.5f + lesson::kIconSize.x * 0.5f + 24;
    ui::Image(scene, {.name = std::string(name) + " Icon", .parent = &hint, .pos = {iconX, at.y}, .anchor = anchor,
                      .size = lesson::kIconSize, .sprite = gf::MakeSprite(iconName, icon), .raycastTarget = false});
    // With the same numbers the text is centred at 500 + 50 + 12 = 562 and is 600 - 100 - 72 = 428
    // wide, covering 348 to 776: 24 clear of the icon and 24 short of the panel's right edge at
    // 800. The 12 and the 72 depend on the icon's gap of 24, so change them together.
    const float textX = at.x + lesson::kIconSize.x * 0.5f + 12;
    // The two lines' centres are 0.4 of the height apart and each box is 0.36 of it tall, so in a
    // hint 100 high a gap of 4 parts them.
    const Vec2 line{size.x - lesson::kIconSize.x - 72, size.y * 0.36f};
    gf::TextLabel& headline = ui::Label(scene, {.name = std::string(name) + " Line 1", .parent = &hint, .pos = {textX, at.y + size.y * 0.2f},
                      .anchor = anchor, .size = line, .text = first, .fontSize = font::kCaption, .color = style::kTitle, .bold = true,
                      .shrinkToFit = true});
    ui::Label(scene, {.name = std::string(name) + " Line 2", .parent = &hint, .pos = {textX, at.y - size.y * 0.2f},
                      .anchor = anchor, .size = line, .text = second, .fontSize = font::kBody, .color = style::kText,
                      .shrinkToFit = true});
    return {&fade, &headline};
}

void BuildLesson(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& root = ui::Group(scene, {.name = "First Run Lesson", .parent = refs.inRunControls});
    auto& lessonHints = root.AddComponent<FirstRunLesson>();
    lessonHints.settings = refs.playerSettings;
    lessonHints.controls = refs.playerControls;
    // Only the fade is kept here; the fire hint below hands over its headline as well, as that one
    // has several wordings.
    lessonHints.steeringHint = Hint(scene, root, "Steering Hint", lesson::kSteeringPos, lesson::kSteeringSize,
                                    lesson::kSteeringAnchor, art.iconSlowMotion, "iconSlowMotion", TextId::SteeringHint,
                                    TextId::SteeringHintLine)
                                   .fade;
    const HintParts fireHint = Hint(scene, root, "Fire Hint", lesson::kFirePos, lesson::kFireSize, lesson::kFireAnchor,
                                    art.iconFire, "iconFire", TextId::FireHint, TextId::FireHintLine);
    lessonHints.fireHint = fireHint.fade;
    lessonHints.fireHeadline = fireHint.headline;
    // The fire hint's headline, with its arrow along the button row while nothing stands between.
    lessonHints.fireHeadlineText = TextId::FireHint;
    // The label is built with the first wording; the others go along with the laser's object so
    // that the headline can be switched later.
    lessonHints.fireHeadlineBesideLaser = TextId::FireHintBesideLaser;
    lessonHints.fireHeadlineLeftHanded = TextId::FireHintLeftHanded;
    lessonHints.laserButton = &refs.laser->object();
    // The whole fire hint is listed by its group object; the steering hint is not added.
    refs.handedParts.push_back(&lessonHints.fireHint->object());
    // The glow the shop keeps on a selected item, here on the fire button, fading with the hint: the
    // arrow's row may hold the laser's button too, the glow marks the fire button alone.
    const gf::Button& fire = *refs.playerControls->openFireBtn;
    // As a child of the hint the ring takes on the group's alpha, but it uses the button's anchor
    // and not the hint's, so it stays on the button where the screen has margins. The button's
    // position is read once, here.
    lessonHints.fireRing = &ui::Image(scene, {.name = "Fire Hint Ring", .parent = &lessonHints.fireHint->object(),
                                              .pos = fire.object().Position().xy(), .anchor = fire.anchor,
                                              .size = lesson::kRingSize,
                                              .sprite = gf::MakeSprite("selectionFrame", art.selectionFrame),
                                              .raycastTarget = false});
}

}  // namespace

// All three groups hang under refs.inRunControls, so deactivating that object takes them out
// together.
void BuildFeedbackScene(gf::Scene& scene, SceneRefs& refs) {
    BuildHitFeedback(scene, refs);
    BuildScorePopups(scene, refs);
    BuildLesson(scene, refs);
}
