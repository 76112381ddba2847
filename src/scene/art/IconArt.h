#pragma once

#include "platform/render/Image.h"

/// Interface icons: white glyphs with a soft shadow, readable on any button and tintable.
namespace art {

enum class Icon {
    Pause, Play, Help, Close, Upgrades, Reward, Music, Sound, MuteSlash, Fire, Shield, Boost, Laser,
    Life,        ///< a heart: the shop's starting life
    SlowMotion,  ///< an hourglass
    Glide,       ///< a ship's arrow with speed lines: faster glides
    Stopwatch,   ///< laid small over the shield or boost icon: their durations
    Settings,    ///< a gear: the settings panel
    Check,       ///< a tick in a ring: a price the emeralds cover
    Lock,        ///< a padlock: a price out of reach
};

/// The icon as a 96 x 96 picture.
gf::Image MakeIcon(Icon icon);
/// The life counter's heart, held (red) or lost (a dim outline); 56 x 56.
gf::Image LifeIcon(bool full);
/// The emerald next to an emerald count; 56 x 56.
gf::Image EmeraldIcon();

}  // namespace art
