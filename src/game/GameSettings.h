#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// What the game keeps beyond the profile, in its own small file beside it: the player's
/// volumes, the shake and vibration switches, which first-run hints are done with, and the
/// layout, look and language the player chose (hand, text size, motion, language). The profile's music and sound
/// switches stay in the profile.
struct GameSettings {
    /// The text sizes a player can choose, as factors over the interface's own; step 0 is the
    /// interface as laid out.
    static constexpr float kTextScales[] = {1.0f, 1.25f, 1.5f};
    static constexpr int kLargestTextSize = int(std::size(kTextScales)) - 1;

    /// 0..1, over the music's own level.
    float musicVolume = 1;
    /// 0..1, over every sound effect's own level.
    float effectsVolume = 1;
    /// The field shakes when the ship is hit.
    bool shake = true;
    /// The device vibrates when the ship is hit, where it can.
    bool vibration = true;
    /// The player has steered once (held, aimed, lifted): that hint never shows again.
    bool steeringHintDone = false;
    /// The player has fired once: that hint never shows again.
    bool fireHintDone = false;
    /// The action buttons (fire, laser, shield, boost) and the HUD's corners change sides for a
    /// player who fires with the left thumb and steers with the right hand.
    bool leftHanded = false;
    /// 0..kLargestTextSize: the step of kTextScales the interface's text is drawn at.
    int textSize = 0;
    /// No shake of the field and no flashes over the screen on a hit.
    bool reducedMotion = false;
    /// The code of the language the player chose ("en", "es", "de"); empty while the device's
    /// preferred languages decide. A code this game does not speak (a later version's) is kept
    /// and, until the player chooses, the device decides.
    std::string language;

    /// The factor of the chosen text size (the nearest step to one out of range).
    float TextScale() const { return kTextScales[std::clamp(textSize, 0, kLargestTextSize)]; }

    /// Every field above, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("musicVolume", musicVolume);
        v("effectsVolume", effectsVolume);
        v("shake", shake);
        v("vibration", vibration);
        v("steeringHintDone", steeringHintDone);
        v("fireHintDone", fireHintDone);
        v("leftHanded", leftHanded);
        v("textSize", textSize);
        v("reducedMotion", reducedMotion);
        v("language", language);
    }

    /// The settings as a JSON object of their own.
    nlohmann::json ToJson() const;
    /// The settings written over `document`, so keys this game does not know (a later version's)
    /// are kept. The hand, the text size, the motion and the language go in once chosen: at their
    /// defaults they are written only over a document that holds them already.
    nlohmann::json ToJson(nlohmann::json document) const;
    /// The settings of a JSON object: each known key of the right kind is taken (a volume clamped
    /// to 0..1, a text size that is no whole step of it kept to the nearest one); anything else
    /// keeps its default. A value that is not an object gives the defaults.
    static GameSettings FromJson(const nlohmann::json& document);
};
