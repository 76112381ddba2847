#include "platform/ads/AdCard.h"

#include <cmath>
#include <string>

#include "platform/ads/StandInAdNetwork.h"
#include "platform/ads/StandInRewardedAd.h"
#include "platform/app/EngineParts.h"
#include "platform/app/EngineCalls.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"

namespace gf {

namespace {

// The card's own look, apart from the game's: ads come from elsewhere and should look it.
constexpr Color kVeil = Color::Hex(0x05070D);
constexpr Color kCard = Color::Hex(0xF3F5F8);
constexpr Color kAccent = Color::Hex(0x13A89E);
constexpr Color kTrack = Color::Hex(0xD5DAE1);
constexpr Color kInk = Color::Hex(0x1B2230);
constexpr Color kMuted = Color::Hex(0x5B6677);
constexpr Color kTag = Color::Hex(0x2A3344);
constexpr Color kCloseFace = Color::Hex(0x262D3B);
constexpr Color kCloseNote = Color::Hex(0x9AA4B5);

// Layout on the 1950 x 1080 canvas.
constexpr Vec2 kScreen{1950, 1080};
constexpr Vec2 kCentre{975, 540};
constexpr Vec2 kCardSize{1240, 740};
constexpr float kCardTop = kCentre.y + kCardSize.y / 2;
constexpr float kCardLeft = kCentre.x - kCardSize.x / 2;
constexpr Vec2 kBarSize{900, 22};
constexpr float kBarY = 250;
constexpr Vec2 kClosePos{1860, 990};
constexpr Vec2 kCloseSize{110, 110};

SceneObject& Part(Scene& scene, const char* name, SceneObject* parent, Vec2 at) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.SetPosition({at.x, at.y, 0});
    return o;
}

UiImage& Rectangle(Scene& scene, const char* name, SceneObject* parent, Vec2 at, Vec2 size, Color color) {
    UiImage& image = Part(scene, name, parent, at).AddComponent<UiImage>(nullptr, size, color);
    image.raycastTarget = false;
    return image;
}

TextLabel& Text(Scene& scene, const char* name, SceneObject* parent, Vec2 at, Vec2 size, std::string text, float px,
                Color color, bool bold = false, TextLabel::Align align = TextLabel::Align::Center, Anchor anchor = {}) {
    TextLabel& label = Part(scene, name, parent, at).AddComponent<TextLabel>(std::move(text), px, size, align);
    label.color = color;
    label.bold = bold;
    label.anchor = anchor;
    return label;
}

}  // namespace

SceneObject& AdCard::Open(std::weak_ptr<StandInRewardedAd> ad, double showSeconds) {
    Scene& scene = *EngineParts::Current().scene;
    // Made last, it is drawn over everything and is the first thing a touch finds.
    SceneObject& root = Part(scene, "AdCard", nullptr, kCentre);
    // The veil is the one touch target under the close button: every other touch stops here,
    // on a screen of any shape. The card stays centred; the close button keeps to the corner.
    root.AddComponent<UiImage>(nullptr, kScreen, kVeil).anchor = Anchor::kStretch;
    AdCard& card = root.AddComponent<AdCard>(std::move(ad), showSeconds);

    Rectangle(scene, "AdCard Face", &root, kCentre, kCardSize, kCard);
    Rectangle(scene, "AdCard Stripe", &root, {kCentre.x, kCardTop - 6}, {kCardSize.x, 12}, kAccent);
    Rectangle(scene, "AdCard Tag", &root, {kCardLeft + 150, kCardTop - 70}, {220, 52}, kTag);
    Text(scene, "AdCard Tag Text", &root, {kCardLeft + 150, kCardTop - 70}, {220, 52}, "SPONSORED", 26, kCard, true);

    Text(scene, "AdCard Title", &root, {kCentre.x, 780}, {1100, 90}, "Stand-in video ad", 72, kInk, true);
    Text(scene, "AdCard Body", &root, {kCentre.x, 700}, {1100, 50},
         "A phone's ad network would play its video here.", 34, kMuted);
    card.countdown = &Text(scene, "AdCard Countdown", &root, {kCentre.x, 500}, {400, 220}, "", 200, kAccent, true);
    Text(scene, "AdCard Caption", &root, {kCentre.x, 330}, {1100, 50}, "Watch to the end for your reward", 36, kInk);

    Rectangle(scene, "AdCard Track", &root, {kCentre.x, kBarY}, kBarSize, kTrack);
    card.progress = &Rectangle(scene, "AdCard Progress", &root, {kCentre.x, kBarY}, kBarSize, kAccent);
    card.progress->fillMethod = UiImage::Fill::Horizontal;
    card.progress->fillAmount = 0;

    SceneObject& close = Part(scene, "AdCard Close", &root, kClosePos);
    close.AddComponent<UiImage>(nullptr, kCloseSize, kCloseFace).anchor = Anchor::kTopRight;
    card.closeBtn = &close.AddComponent<Button>(kCloseSize);
    card.closeBtn->anchor = Anchor::kTopRight;
    card.closeBtn->raycastTarget = false;  // the face is the target; the button only handles
    card.closeBtn->AddListener([&card] { card.CloseEarly(); });
    Text(scene, "AdCard Close Cross", &close, kClosePos, kCloseSize, "\u00D7", 84, kCard, false,
         TextLabel::Align::Center, Anchor::kTopRight);
    Text(scene, "AdCard Close Note", &root, {kClosePos.x - 75, kClosePos.y - 85}, {260, 36}, "no reward if closed", 22,
         kCloseNote, false, TextLabel::Align::Right, Anchor::kTopRight);
    Ui::RegisterControl(StandInAdNetwork::kCloseButton, *card.closeBtn);

    card.Refresh();  // its first look, whichever phase of the frame opened it
    return root;
}

void AdCard::Refresh() {
    const std::shared_ptr<StandInRewardedAd> ad = ad_.lock();
    if (!ad || !ad->IsShowing()) {
        Destroy(object());
        return;
    }
    const double left = ad->SecondsLeft();
    countdown->SetText(std::to_string(int(std::ceil(left))));
    progress->fillAmount = showSeconds_ > 0 ? float(1.0 - left / showSeconds_) : 1.0f;
}

void AdCard::CloseEarly() {
    if (const std::shared_ptr<StandInRewardedAd> ad = ad_.lock()) ad->Close();
    // Gone at once for the player; the closed event follows at the start of the next frame.
    object().SetActive(false);
    Destroy(object());
}

}  // namespace gf
