// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/night_colours.h"

#include <algorithm>
#include <cmath>

namespace dovrel {

namespace {

// The luminances white and black turn into: about #1e1e1e and #e6e6e6.
constexpr double kNightPaper = 0.0129;
constexpr double kNightInk = 0.79;

double Linear(uint8_t channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Inverse of Linear; the clamp keeps rounding error from the mixing from taking the result outside
// 0..255, where the cast would wrap.
uint8_t Encoded(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(c * 255));
}

}  // namespace

double RelativeLuminance(Colour colour) {
  return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) + 0.0722 * Linear(BlueOf(colour));
}

void ToLinear(Colour colour, double rgb[3]) {
  rgb[0] = Linear(RedOf(colour));
  rgb[1] = Linear(GreenOf(colour));
  rgb[2] = Linear(BlueOf(colour));
}

Colour FromLinear(const double rgb[3]) { return MakeColour(Encoded(rgb[0]), Encoded(rgb[1]), Encoded(rgb[2])); }

// Expects luminance to be that of rgb and target to be at most 1. The channel weights sum to 1, so
// moving each channel the same fraction toward white lands on target: from 0.2 to 0.6 the fraction
// is 0.5, and a channel at 0.4 becomes 0.7.
void MixToLuminance(double rgb[3], double luminance, double target) {
  for (int i = 0; i < 3; ++i) {
    if (target > luminance)
      rgb[i] += (1 - rgb[i]) * (target - luminance) / (1 - luminance);
    else if (luminance > 0)
      rgb[i] *= target / luminance;
    else
      rgb[i] = target;
  }
}

// The luminance is mapped linearly from [0, 1] onto [kNightInk, kNightPaper].
Colour NightColour(Colour day) {
  double rgb[3];
  ToLinear(day, rgb);
  double luminance = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  // Black (0) goes to 0.79 and white (1) to 0.0129; colours below about 0.44 are lightened, those
  // above it darkened.
  MixToLuminance(rgb, luminance, kNightInk + (kNightPaper - kNightInk) * luminance);
  return FromLinear(rgb);
}

}  // namespace dovrel
