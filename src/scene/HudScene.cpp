#include "scene/HudScene.h"

#include <string>

#include "game/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "ship/Player.h"

using gf::Color;
using gf::Vec2;

namespace {

// Designer values: the layout on the 1950 x 1080 canvas.
constexpr Vec2 kCentre{975, 540};
constexpr Vec2 kScreen{1950, 1080};
constexpr float kTopRowY = 1020;
constexpr float kFirstLifeX = 70;
constexpr float kLifeSpacing = 64;
constexpr Vec2 kLifeSize{56, 56};
constexpr Vec2 kPausePos{1875, 1010};
constexpr Vec2 kPauseSize{100, 100};
constexpr Vec2 kIconSize{72, 72};
constexpr Vec2 kPanelPos{975, 560};
constexpr Vec2 kPanelSize{900, 620};
constexpr Vec2 kRewardPos{975, 585};
constexpr Vec2 kRewardSize{560, 160};
constexpr Vec2 kRestartPos{975, 395};
constexpr Vec2 kRestartSize{420, 120};

constexpr Color kGold = Color::Hex(0xFFC94A);
constexpr Color kEmerald = Color::Hex(0x1ED27A);
constexpr Color kText = Color::Hex(0xF4F8FF);
constexpr Color kWarning = Color::Hex(0xFF4A5A);
constexpr Color kDim = Color::Hex(0xFFFFFF, 0.85f);


void BuildHud(gf::Scene& scene, GameManager& manager, int lifeIcons) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& hud = ui::Group(scene, "HUD", nullptr, kCentre);

    manager.fullLife = gf::MakeSprite("lifeFull", art.lifeFull);
    manager.emptyLife = gf::MakeSprite("lifeEmpty", art.lifeEmpty);
    for (int i = 0; i < lifeIcons; ++i) {
        gf::UiImage& icon = ui::Image(scene, "Life " + std::to_string(i + 1), &hud,
                                      {kFirstLifeX + kLifeSpacing * float(i), kTopRowY}, kLifeSize, manager.emptyLife);
        icon.raycastTarget = false;
        manager.lifesUI.push_back(&icon);
    }

    manager.minsLbl = &ui::Label(scene, "Minutes", &hud, {895, kTopRowY}, {120, 70}, "00", 56,
                                 gf::TextLabel::Align::Right, kText);
    ui::Label(scene, "Time Colon", &hud, {975, kTopRowY + 3}, {40, 70}, ":", 56, gf::TextLabel::Align::Center, kText);
    manager.secLbl = &ui::Label(scene, "Seconds", &hud, {1055, kTopRowY}, {120, 70}, "00", 56,
                                gf::TextLabel::Align::Left, kText);

    ui::Image(scene, "Emeralds Icon", &hud, {1330, kTopRowY}, kIconSize, gf::MakeSprite("emeraldIcon", art.emeraldIcon))
        .raycastTarget = false;
    manager.emeraldsInGameTxt = &ui::Label(scene, "Emeralds", &hud, {1480, kTopRowY}, {220, 70}, "0", 48,
                                           gf::TextLabel::Align::Left, kEmerald);
    manager.pointsIndicator = &ui::Label(scene, "Points", &hud, {1640, kTopRowY}, {260, 70}, "0", 56,
                                         gf::TextLabel::Align::Right, kGold);
    manager.pointsIndicator->bold = true;

    manager.pauseBtn = &ui::Button(scene, "Pause Button", &hud, kPausePos, kPauseSize,
                                   gf::MakeSprite("buttonSquare", art.buttonSquare));
    ui::Image(scene, "Pause Icon", &manager.pauseBtn->object(), kPausePos, kIconSize, gf::MakeSprite("iconPause", art.iconPause))
        .raycastTarget = false;
}

void BuildGameOverView(gf::Scene& scene, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& view = ui::Group(scene, "Game Over View", nullptr, kCentre);
    // The veil takes every touch, so the run's controls beneath stay out of reach.
    ui::Image(scene, "Game Over Veil", &view, kCentre, kScreen, gf::MakeSprite("screenDim", art.screenDim), kDim);
    ui::Image(scene, "Game Over Panel", &view, kPanelPos, kPanelSize, gf::MakeSprite("panel", art.panel));
    gf::TextLabel& title = ui::Label(scene, "Game Over Title", &view, {975, 775}, {800, 120}, "GAME OVER", 96,
                                     gf::TextLabel::Align::Center, kWarning);
    title.bold = true;

    manager.rewardAdButtonGameOver = &ui::Button(scene, "Extra Life Button", &view, kRewardPos, kRewardSize,
                                                 gf::MakeSprite("buttonWide", art.buttonWide));
    gf::SceneObject* b = &manager.rewardAdButtonGameOver->object();
    ui::Image(scene, "Extra Life Icon", b, {kRewardPos.x - 190, kRewardPos.y}, {96, 96},
              gf::MakeSprite("iconReward", art.iconReward))
        .raycastTarget = false;
    ui::Label(scene, "Extra Life Caption", b, {kRewardPos.x + 50, kRewardPos.y + 30}, {400, 56}, "EXTRA LIFE", 46,
              gf::TextLabel::Align::Center, kText)
        .bold = true;
    manager.emeraldsRewardGOTxt = &ui::Label(scene, "Extra Life Reward", b, {kRewardPos.x + 50, kRewardPos.y - 35},
                                             {400, 44}, "+ 15000 emeralds", 34, gf::TextLabel::Align::Center, kEmerald);
    // Rewarded videos are not in the game yet: the button shows the offer but cannot be pressed.
    manager.rewardAdButtonGameOver->interactable = false;

    manager.restartGameBtn = &ui::Button(scene, "Main Menu Button", &view, kRestartPos, kRestartSize,
                                         gf::MakeSprite("buttonWide", art.buttonWide), "MAIN MENU", 48);

    manager.gameOverView = &view;
    view.SetActive(false);
}

}  // namespace

void BuildHudScene(gf::Scene& scene, SceneRefs& refs) {
    GameManager& manager = *refs.gameManager;
    BuildHud(scene, manager, refs.player->maxLifes);
    BuildGameOverView(scene, manager);

    gf::Ui::RegisterControl("GameManager.pauseBtn", *manager.pauseBtn);
    gf::Ui::RegisterControl("GameManager.restartGameBtn", *manager.restartGameBtn);
    gf::Ui::RegisterControl("GameManager.rewardAdButtonGameOver", *manager.rewardAdButtonGameOver);
}
