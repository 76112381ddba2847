#pragma once

#include "platform/render/Image.h"

/// Interface backgrounds and controls: deep blue faces with gold edges. Buttons come in their normal
/// look; pressed and disabled looks are tints of it.
namespace art {

/// A rounded button face of any size (the game uses 420 x 120 and 150 x 150).
gf::Image ButtonFace(int width, int height);
/// A round button face, `size` across, for the in-run action buttons.
gf::Image RoundButtonFace(int size);
/// The dark see-through disc over a round action button in its cool-down, filled by the renderer;
/// `size` across.
gf::Image CooldownOverlay(int size);
/// The gold glow kept around the selected shop item; a 150 button fits inside its 170 x 170.
gf::Image SelectionFrame();
/// A window background, 900 x 700.
gf::Image Panel();
/// The dark veil behind a window, darker towards the edges: 195 x 108, to be stretched over the whole screen.
gf::Image ScreenDim();
/// A level pip, bought (gold) or not yet (dim ring); 28 x 28.
gf::Image LevelPip(bool full);
/// The frame of a progress bar and its fill; the fill sits inside the frame when both take the same
/// place; 600 x 36 each.
gf::Image ProgressFrame();
gf::Image ProgressFill();
/// The same fill in light gray, for meters whose colour comes from a tint (the laser's charge turns
/// green or red); 600 x 36.
gf::Image MeterFill();
/// An on/off switch with its knob, off (knob left, dark) or on (knob right, lit); 120 x 60.
gf::Image Toggle(bool on);
/// A slider's track, the lit part of the track (same size, 500 x 24), and its handle (56 x 56).
gf::Image SliderTrack();
gf::Image SliderFill();
gf::Image SliderHandle();

}  // namespace art
