// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/surface.h"

namespace dovrel {

// Night mode's colours: each day colour with its light turned around and its
// hue kept. The day's white paper becomes a dark grey, black text a light
// grey, and every colour between (the blue and navy headings, the yellow
// highlight, antialiased edges) lands in between in the same order, so that
// the order of light, and with it the contrast of each pair, holds.
Colour NightColour(Colour day);

// The WCAG relative luminance, 0 for black to 1 for white.
double RelativeLuminance(Colour colour);

// Colour arithmetic in linear light, for the themes.
void ToLinear(Colour colour, double rgb[3]);
Colour FromLinear(const double rgb[3]);
// The colour at another luminance with its hue kept: mixed with white to
// lighten, scaled toward black to darken.
void MixToLuminance(double rgb[3], double luminance, double target);

}  // namespace dovrel
