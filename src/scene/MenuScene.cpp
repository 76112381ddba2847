#include "scene/MenuScene.h"

#include <array>
#include <string>

#include "game/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

using gf::Color;
using gf::Vec2;

namespace {

// Designer values: the layout on the 1950 x 1080 canvas.
constexpr Vec2 kCentre{975, 540};
constexpr Vec2 kScreen{1950, 1080};
constexpr Vec2 kTitlePos{975, 935};
constexpr Vec2 kCardSize{600, 580};
constexpr float kLeftCardX = 400;
constexpr float kRightCardX = 1550;
constexpr float kCardY = 520;
constexpr Vec2 kStartPos{975, 590};
constexpr Vec2 kStartSize{440, 150};
constexpr Vec2 kUpgradesPos{975, 425};
constexpr Vec2 kUpgradesSize{400, 110};
constexpr Vec2 kExpBarSize{500, 36};
constexpr Vec2 kRewardPos{1550, 450};
constexpr Vec2 kRewardSize{500, 190};
constexpr float kBottomRowY = 110;
constexpr Vec2 kSquareSize{130, 130};
constexpr Vec2 kIconSize{96, 96};
constexpr Vec2 kToggleSize{120, 60};
constexpr Vec2 kHelpPanelSize{1100, 780};

constexpr Color kGold = Color::Hex(0xFFC94A);
constexpr Color kGoldLight = Color::Hex(0xFFEBA6);
constexpr Color kEmerald = Color::Hex(0x1ED27A);
constexpr Color kText = Color::Hex(0xF4F8FF);
constexpr Color kDim = Color::Hex(0xFFFFFF);

constexpr std::array<const char*, 8> kHelpLines{
    "Hold a finger down: time slows, the target follows it.",
    "Lift the finger and the ship glides to the target.",
    "Fire button: shoot with both guns.",
    "Break asteroids for emeralds and power-ups.",
    "Heart: one more life. Shield: no hits. Boost: full speed.",
    "Enemy ships fire back, and every hit costs a life.",
    "Slingshot steering: drag back from the ship and let go.",
    "Spend emeralds on lasting upgrades between runs.",
};


void NotTouchable(gf::Widget& widget) { widget.raycastTarget = false; }

/// A square button carrying an icon, and optionally the crossed-out slash over it.
gf::Button& IconButton(gf::Scene& scene, const std::string& name, gf::SceneObject* parent, Vec2 pos,
                       const char* iconName, const GameArt::ImagePtr& icon) {
    const GameArt& art = GameArt::Get();
    gf::Button& button = ui::Button(scene, name, parent, pos, kSquareSize, gf::MakeSprite("buttonSquare", art.buttonSquare));
    NotTouchable(ui::Image(scene, name + " Icon", &button.object(), pos, kIconSize, gf::MakeSprite(iconName, icon)));
    return button;
}

gf::UiImage& MuteSlash(gf::Scene& scene, const std::string& name, gf::Button& button) {
    gf::UiImage& slash = ui::Image(scene, name, &button.object(), button.object().Position().xy(), kIconSize,
                                   gf::MakeSprite("iconMuteSlash", GameArt::Get().iconMuteSlash));
    NotTouchable(slash);
    return slash;
}

void BuildProfileCard(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    const float x = kLeftCardX;
    gf::UiImage& card = ui::Image(scene, "Profile Card", &view, {x, kCardY}, kCardSize, gf::MakeSprite("panel", art.panel));
    gf::SceneObject* c = &card.object();

    ui::Label(scene, "Level Caption", c, {x, 770}, {400, 50}, "LEVEL", 40, gf::TextLabel::Align::Center, kGoldLight);
    manager.levelLbl = &ui::Label(scene, "Level", c, {x, 690}, {400, 120}, "1", 110, gf::TextLabel::Align::Center, kText);
    manager.levelLbl->bold = true;

    manager.explbl = &ui::Label(scene, "Exp Caption", c, {x, 612}, {520, 40}, "EXPERIENCE", 30,
                                gf::TextLabel::Align::Center, kGoldLight);
    gf::UiImage& frame = ui::Image(scene, "Exp Bar Frame", c, {x, 565}, kExpBarSize, gf::MakeSprite("progressFrame", art.progressFrame));
    manager.expBar = &ui::Image(scene, "Exp Bar", &frame.object(), {x, 565}, kExpBarSize, gf::MakeSprite("progressFill", art.progressFill));
    manager.expBar->fillMethod = gf::UiImage::Fill::Horizontal;
    manager.expBar->fillAmount = 0;
    NotTouchable(*manager.expBar);

    ui::Label(scene, "Points Record Caption", c, {x, 490}, {520, 40}, "BEST POINTS", 32, gf::TextLabel::Align::Center,
              kGoldLight);
    manager.pointsRecordTxt = &ui::Label(scene, "Points Record", c, {x, 435}, {520, 70}, "0", 60,
                                         gf::TextLabel::Align::Center, kText);
    manager.pointsRecordTxt->bold = true;

    ui::Label(scene, "Time Record Caption", c, {x, 370}, {520, 40}, "BEST TIME", 32, gf::TextLabel::Align::Center,
              kGoldLight);
    // Minutes and seconds hug the colon from either side, however many digits they grow to.
    manager.minRecordTxt = &ui::Label(scene, "Min Record", c, {x - 100, 315}, {160, 70}, "00", 60,
                                      gf::TextLabel::Align::Right, kText);
    ui::Label(scene, "Time Record Colon", c, {x, 318}, {40, 70}, ":", 60, gf::TextLabel::Align::Center, kText);
    manager.secRecordTxt = &ui::Label(scene, "Sec Record", c, {x + 100, 315}, {160, 70}, "00", 60,
                                      gf::TextLabel::Align::Left, kText);
}

void BuildEmeraldCard(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    const float x = kRightCardX;
    gf::UiImage& card = ui::Image(scene, "Emerald Card", &view, {x, kCardY}, kCardSize, gf::MakeSprite("panel", art.panel));
    gf::SceneObject* c = &card.object();

    ui::Label(scene, "Emeralds Caption", c, {x, 770}, {400, 50}, "EMERALDS", 40, gf::TextLabel::Align::Center,
              kGoldLight);
    NotTouchable(ui::Image(scene, "Emeralds Icon", c, {x - 90, 680}, {80, 80}, gf::MakeSprite("emeraldIcon", art.emeraldIcon)));
    manager.emeraldsOwnedTxt = &ui::Label(scene, "Emeralds Owned", c, {x + 110, 680}, {260, 100}, "0", 80,
                                          gf::TextLabel::Align::Left, kEmerald);
    manager.emeraldsOwnedTxt->bold = true;

    manager.rewardAdButton = &ui::Button(scene, "Reward Button", c, kRewardPos, kRewardSize,
                                         gf::MakeSprite("buttonWide", art.buttonWide));
    gf::SceneObject* b = &manager.rewardAdButton->object();
    NotTouchable(ui::Image(scene, "Reward Icon", b, {x - 170, kRewardPos.y}, {110, 110}, gf::MakeSprite("iconReward", art.iconReward)));
    ui::Label(scene, "Reward Caption", b, {x + 60, kRewardPos.y + 40}, {340, 50}, "WATCH A VIDEO", 38,
              gf::TextLabel::Align::Center, kText);
    NotTouchable(ui::Image(scene, "Reward Emerald", b, {x - 30, kRewardPos.y - 35}, {56, 56},
                           gf::MakeSprite("emeraldIcon", art.emeraldIcon)));
    manager.emeraldsRewardTxt = &ui::Label(scene, "Reward Amount", b, {x + 130, kRewardPos.y - 35}, {260, 60}, "15000",
                                           52, gf::TextLabel::Align::Left, kEmerald);
    manager.emeraldsRewardTxt->bold = true;
    // Rewarded videos are not in the game yet: the button shows the amount but cannot be pressed.
    manager.rewardAdButton->interactable = false;
}

void BuildSettingsRow(gf::Scene& scene, gf::SceneObject& view, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    manager.changeMusic = &IconButton(scene, "Music Button", &view, {110, kBottomRowY}, "iconMusic", art.iconMusic);
    manager.mutedMusicImg = &MuteSlash(scene, "Music Muted", *manager.changeMusic);
    manager.changeSound = &IconButton(scene, "Sound Button", &view, {270, kBottomRowY}, "iconSound", art.iconSound);
    manager.mutedSoundImg = &MuteSlash(scene, "Sound Muted", *manager.changeSound);

    ui::Label(scene, "Pull Caption", &view, {520, kBottomRowY}, {280, 50}, "PULL STEERING", 34,
              gf::TextLabel::Align::Right, kText);
    manager.pullToggle = &ui::Toggle(scene, "Pull Toggle", &view, {740, kBottomRowY}, kToggleSize,
                                     gf::MakeSprite("toggleOff", art.toggleOff), gf::MakeSprite("toggleOn", art.toggleOn), true);

    manager.helpButton = &IconButton(scene, "Help Button", &view, {1840, kBottomRowY}, "iconHelp", art.iconHelp);
}

void BuildHelpView(gf::Scene& scene, GameManager& manager) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& help = ui::Group(scene, "Help View", nullptr, kCentre);
    // The veil takes every touch, so nothing under the help view reacts.
    ui::Image(scene, "Help Veil", &help, kCentre, kScreen, gf::MakeSprite("screenDim", art.screenDim), kDim);
    ui::Image(scene, "Help Panel", &help, kCentre, kHelpPanelSize, gf::MakeSprite("panel", art.panel));
    gf::TextLabel& title = ui::Label(scene, "Help Title", &help, {975, 855}, {800, 80}, "HOW TO PLAY", 64,
                                     gf::TextLabel::Align::Center, kGold);
    title.bold = true;
    float y = 745;
    for (const char* line : kHelpLines) {
        ui::Label(scene, "Help Line", &help, {975, y}, {960, 50}, line, 34, gf::TextLabel::Align::Left, kText);
        y -= 72;
    }
    manager.closeHelpButton = &IconButton(scene, "Close Help Button", &help, {1430, 845}, "iconClose", art.iconClose);
    manager.helpViewObj = &help;
    help.SetActive(false);
}

}  // namespace

void BuildMenuScene(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    GameManager& manager = *refs.gameManager;

    gf::SceneObject& view = ui::Group(scene, "Main View", nullptr, kCentre);
    // The veil takes every touch, so the run's controls beneath stay out of reach.
    ui::Image(scene, "Main Veil", &view, kCentre, kScreen, gf::MakeSprite("screenDim", art.screenDim), kDim);
    gf::TextLabel& title = ui::Label(scene, "Title", &view, kTitlePos, {1200, 140}, "GLIDEFIRE", 120,
                                     gf::TextLabel::Align::Center, kGold);
    title.bold = true;

    BuildProfileCard(scene, view, manager);

    manager.startGame = &ui::Button(scene, "Start Button", &view, kStartPos, kStartSize,
                                    gf::MakeSprite("buttonWide", art.buttonWide), "START", 80);
    manager.upgradesButton = &ui::Button(scene, "Upgrades Button", &view, kUpgradesPos, kUpgradesSize,
                                         gf::MakeSprite("buttonWide", art.buttonWide), "UPGRADES", 48);
    // The shop is not in the game yet: the button stays in its place but cannot be pressed.
    manager.upgradesButton->interactable = false;

    BuildEmeraldCard(scene, view, manager);
    BuildSettingsRow(scene, view, manager);
    manager.mainView = &view;

    BuildHelpView(scene, manager);

    gf::Ui::RegisterControl("GameManager.startGame", *manager.startGame);
    gf::Ui::RegisterControl("GameManager.rewardAdButton", *manager.rewardAdButton);
    gf::Ui::RegisterControl("GameManager.upgradesButton", *manager.upgradesButton);
    gf::Ui::RegisterControl("GameManager.helpButton", *manager.helpButton);
    gf::Ui::RegisterControl("GameManager.closeHelpButton", *manager.closeHelpButton);
    gf::Ui::RegisterControl("GameManager.changeMusic", *manager.changeMusic);
    gf::Ui::RegisterControl("GameManager.changeSound", *manager.changeSound);
    gf::Ui::RegisterControl("GameManager.pullToggle", *manager.pullToggle);
}
