#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectHandle.h"
#include "platform/scene/SpawnTemplate.h"

/// Floating "+N" over the field where points or emeralds were won: each rises a little and
/// fades, in game time, so it stands still while the run is paused.
class ScorePopups : public gf::Component {
public:
    enum class Kind { Points, Emeralds };

    /// One popup: an object with a text label, tinted and filled in by Show.
    gf::SpawnTemplate popup;
    gf::Color pointsColor{};
    gf::Color emeraldsColor{};
    /// Game seconds a popup lives, and how far it rises meanwhile.
    float lifetime = 0.9f;
    float rise = 90;
    /// A popup stands at least this far inside the field's edges, all through its rise.
    float edgeMargin = 80;

    void OnFrame() override;

    /// Shows "+amount" over the field point `where`; nothing for a gain of 0 or less.
    void Show(gf::Vec3 where, int64_t amount, Kind kind);

private:
    struct Live {
        gf::ObjectHandle object;
        gf::Vec3 from;
        float age;
    };
    std::vector<Live> live_;
};
