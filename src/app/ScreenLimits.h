#pragma once

/// The longest side, in pixels, that `--screen` and a script's `screen` event may give: past
/// the largest displays, while a headless frame or screenshot of it still fits in memory.
inline constexpr int kMaxScreenSide = 16384;
