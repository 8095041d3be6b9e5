// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/theme_colours.h"

#include <cmath>

#include "platform/night_colours.h"

namespace dovrel {

namespace {

// In linear light: the luminances of the paper and the ink, and the warm
// tints (per channel, of luminance about 1) each takes.
constexpr double kSepiaPaper = 0.80;
constexpr double kSepiaInk = 0.025;
// Exponent on the day's luminance. Above 1 it leaves 0 and 1 in place and lowers what lies
// between: 0.5 becomes 0.25, which gives a target of 0.025 + 0.775 * 0.25, about 0.219.
constexpr double kTintCurve = 2.0;
constexpr double kPaperTint[3] = {1.09, 0.99, 0.76};
constexpr double kInkTint[3] = {1.55, 0.90, 0.55};

}  // namespace

// Works in linear light in two steps: the colour is first brought to a luminance between ink and
// paper, then tinted. Day black lands on kSepiaInk with the full ink tint, day white on
// kSepiaPaper with the full paper tint.
Colour SepiaColour(Colour day) {
  double rgb[3];
  ToLinear(day, rgb);
  double luminance = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  double target = kSepiaInk + (kSepiaPaper - kSepiaInk) * std::pow(luminance, kTintCurve);
  MixToLuminance(rgb, luminance, target);
  // Undoes the scaling of the target, giving 0 at the ink and 1 at the paper. At a share of 0.25
  // the red factor is 1.55 - 0.46 * 0.25 = 1.435.
  double paperShare = (target - kSepiaInk) / (kSepiaPaper - kSepiaInk);
  for (int i = 0; i < 3; ++i) rgb[i] *= kInkTint[i] + (kPaperTint[i] - kInkTint[i]) * paperShare;
  return FromLinear(rgb);
}

Colour ThemeColour(ColourTheme theme, Colour day) {
  switch (theme) {
    case ColourTheme::kSepia: return SepiaColour(day);
    case ColourTheme::kNight: return NightColour(day);
    case ColourTheme::kDay: break;
  }
  return day;
}

namespace {

// Filled by position in the field order of InterfaceColours. All fields have the same type, so
// reordering them there would shift colours here without a compile error.
constexpr InterfaceColours kSepiaInterface = {
    MakeColour(0xEF, 0xE4, 0xCC), MakeColour(0x3B, 0x2A, 0x1E),  // window
    MakeColour(0xF6, 0xEE, 0xDA), MakeColour(0x37, 0x28, 0x1E), MakeColour(0xEA, 0xDF, 0xC6),
    MakeColour(0xE6, 0xD8, 0xBA), MakeColour(0x3B, 0x2A, 0x1E),  // button
    MakeColour(0x8A, 0x5A, 0x2E), MakeColour(0xFF, 0xF8, 0xEA),  // highlight
    MakeColour(0xF6, 0xEE, 0xDA), MakeColour(0x37, 0x28, 0x1E),  // tool tip
    MakeColour(0x7A, 0x3B, 0x10), MakeColour(0x6E, 0x5A, 0x48), MakeColour(0x6E, 0x5A, 0x48),
    MakeColour(0xFA, 0xF4, 0xE6), MakeColour(0xB8, 0xA6, 0x88), MakeColour(0x8C, 0x78, 0x5E),
};

constexpr InterfaceColours kNightInterface = {
    MakeColour(0x2B, 0x2B, 0x2B), MakeColour(0xE6, 0xE6, 0xE6),  // window
    MakeColour(0x1E, 0x1E, 0x1E), MakeColour(0xE6, 0xE6, 0xE6), MakeColour(0x26, 0x26, 0x26),
    MakeColour(0x35, 0x35, 0x35), MakeColour(0xE6, 0xE6, 0xE6),  // button
    MakeColour(0x3A, 0x6E, 0xA5), MakeColour(0xFF, 0xFF, 0xFF),  // highlight
    MakeColour(0x35, 0x35, 0x35), MakeColour(0xE6, 0xE6, 0xE6),  // tool tip
    MakeColour(0x8C, 0xB4, 0xFF), MakeColour(0xA0, 0xA0, 0xA0), MakeColour(0xA0, 0xA0, 0xA0),
    MakeColour(0x4A, 0x4A, 0x4A), MakeColour(0x5A, 0x5A, 0x5A), MakeColour(0x18, 0x18, 0x18),
};

}  // namespace

// Points at constants that live as long as the program, so nothing is freed; callers must expect
// null for the day.
const InterfaceColours* InterfaceColoursOf(ColourTheme theme) {
  switch (theme) {
    case ColourTheme::kSepia: return &kSepiaInterface;
    case ColourTheme::kNight: return &kNightInterface;
    case ColourTheme::kDay: break;
  }
  return nullptr;
}

}  // namespace dovrel
