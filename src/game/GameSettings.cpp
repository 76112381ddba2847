/*
 * Turns the settings into JSON and back. Reading starts from a default GameSettings, and the Take
 * overloads replace a field only when its key holds a value of the right kind, so one bad entry
 * costs no other. Writing goes over a given document, setting the known keys in place and leaving
 * the rest, so a caller who passes the document it loaded loses nothing it does not know.
 */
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
        // Clamping lets a NaN through, hence the finite check before it.
        if (std::isfinite(v)) value = float(std::clamp(v, 0.0, 1.0));
    }
}

void Take(const nlohmann::json& document, const char* key, int& step, int largest) {
    if (const auto it = document.find(key); it != document.end() && it->is_number()) {
        const double v = it->get<double>();
        if (std::isfinite(v)) step = int(std::lround(std::clamp(v, 0.0, double(largest))));
    }
}

void Take(const nlohmann::json& document, const char* key, std::string& value) {
    if (const auto it = document.find(key); it != document.end() && it->is_string()) value = it->get<std::string>();
}

// A setting a file has never held goes in only once it differs from its default, so a player who
// never changes it keeps the file as it was, and a file at its size cap has no more to hold.
template <class T>
void PutIfChosen(nlohmann::json& document, const char* key, T value, T byDefault) {
    // A key already present is written even at the default, or a setting changed back would keep
    // its old value in the file.
    if (value != byDefault || document.contains(key)) document[key] = value;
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
    // A missing key is created here as null, which the next line turns into an object; an existing
    // object keeps its unknown hints.
    nlohmann::json& hints = document["hintsDone"];
    if (!hints.is_object()) hints = nlohmann::json::object();
    hints["steering"] = steeringHintDone;
    hints["fire"] = fireHintDone;
    const GameSettings defaults;
    PutIfChosen(document, "leftHanded", leftHanded, defaults.leftHanded);
    PutIfChosen(document, "textSize", textSize, defaults.textSize);
    PutIfChosen(document, "reducedMotion", reducedMotion, defaults.reducedMotion);
    PutIfChosen(document, "language", language, defaults.language);
    return document;
}

GameSettings GameSettings::FromJson(const nlohmann::json& document) {
    GameSettings s;
    if (!document.is_object()) return s;
    Take(document, "musicVolume", s.musicVolume);
    Take(document, "effectsVolume", s.effectsVolume);
    Take(document, "shake", s.shake);
    Take(document, "vibration", s.vibration);
    Take(document, "leftHanded", s.leftHanded);
    Take(document, "textSize", s.textSize, kLargestTextSize);
    Take(document, "reducedMotion", s.reducedMotion);
    Take(document, "language", s.language);
    if (const auto hints = document.find("hintsDone"); hints != document.end() && hints->is_object()) {
        Take(*hints, "steering", s.steeringHintDone);
        Take(*hints, "fire", s.fireHintDone);
    }
    return s;
}
