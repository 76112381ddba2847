#include "game/GameSettings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

void Take(const nlohmann::json& document, const char* key, bool& value) {
    if (const auto it = document.find(key); it != document.end() && it->is_boolean()) value = it->get<bool>();
}

void Take(const nlohmann::json& document, const char* key, float& value) {
    if (const auto it = document.find(key); it != document.end() && it->is_number()) {
        const double v = it->get<double>();
        if (std::isfinite(v)) value = float(std::clamp(v, 0.0, 1.0));
    }
}

// Three decimals are finer than any slider step, and keep the file readable by hand.
double Rounded(float volume) { return std::round(double(volume) * 1000.0) / 1000.0; }

}  // namespace

nlohmann::json GameSettings::ToJson() const { return ToJson(nlohmann::json::object()); }

nlohmann::json GameSettings::ToJson(nlohmann::json document) const {
    if (!document.is_object()) document = nlohmann::json::object();
    document["musicVolume"] = Rounded(musicVolume);
    document["effectsVolume"] = Rounded(effectsVolume);
    document["shake"] = shake;
    document["vibration"] = vibration;
    nlohmann::json& hints = document["hintsDone"];
    if (!hints.is_object()) hints = nlohmann::json::object();
    hints["steering"] = steeringHintDone;
    hints["fire"] = fireHintDone;
    return document;
}

GameSettings GameSettings::FromJson(const nlohmann::json& document) {
    GameSettings s;
    if (!document.is_object()) return s;
    Take(document, "musicVolume", s.musicVolume);
    Take(document, "effectsVolume", s.effectsVolume);
    Take(document, "shake", s.shake);
    Take(document, "vibration", s.vibration);
    if (const auto hints = document.find("hintsDone"); hints != document.end() && hints->is_object()) {
        Take(*hints, "steering", s.steeringHintDone);
        Take(*hints, "fire", s.fireHintDone);
    }
    return s;
}
