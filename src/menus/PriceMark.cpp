#include "menus/PriceMark.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace {
// No price of the shop reaches this many digits; a longer run of digits is no price.
constexpr size_t kMostDigits = 9;
}  // namespace

bool PriceMark::HasPrice() const {
    const std::string& t = price->text;
    return !t.empty() && t.size() <= kMostDigits &&
           std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool PriceMark::Affordable() const { return HasPrice() && GameManager::Instance->emeralds >= std::stoi(price->text); }

void PriceMark::OnFrame() {
    const bool shown = HasPrice();
    mark->object().SetActive(shown);
    if (shown) mark->sprite = Affordable() ? affordable : unaffordable;
}
