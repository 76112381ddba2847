#pragma once

#include <nlohmann/json.hpp>

/// What the game keeps beyond the profile, in its own small file beside it: the player's
/// volumes, the shake and vibration switches, and which first-run hints are done with. The
/// profile's music and sound switches stay in the profile.
struct GameSettings {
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

    /// Every field above, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("musicVolume", musicVolume);
        v("effectsVolume", effectsVolume);
        v("shake", shake);
        v("vibration", vibration);
        v("steeringHintDone", steeringHintDone);
        v("fireHintDone", fireHintDone);
    }

    /// The settings written over `document`, so keys this game does not know (a later version's)
    /// are kept.
    nlohmann::json ToJson(nlohmann::json document = nlohmann::json::object()) const;
    /// The settings of a JSON object: each known key of the right kind is taken (a volume clamped
    /// to 0..1); anything else keeps its default. A value that is not an object gives the defaults.
    static GameSettings FromJson(const nlohmann::json& document);
};
