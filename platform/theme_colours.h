// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"

namespace dovrel {

// The page's colour themes: the day's own colours, warm paper with brown
// ink, or night colours (NightColour). Every colour maps on its own, so the
// page and its antialiased edges keep their order of light.
enum class ColourTheme : uint8_t { kDay = 0, kSepia = 1, kNight = 2 };

// Sepia's colours: the day's luminance mapped onto the range from brown ink
// to cream paper along a curve that darkens the middle tones (so that red on
// the band's yellow keeps 4.5:1 too), the hue kept and warmed.
Colour SepiaColour(Colour day);

Colour ThemeColour(ColourTheme theme, Colour day);

// The colours of the whole interface in a theme that is not the desktop's
// own (Sepia, Night): every text on the ground it is drawn on.
struct InterfaceColours {
  Colour window, windowText;
  Colour base, text, alternateBase;
  Colour button, buttonText;
  Colour highlight, highlightedText;
  Colour toolTipBase, toolTipText;
  Colour link, disabledText, placeholderText;
  Colour light, mid, dark;  // bevels and frames
};

// None for the day, which keeps the desktop's own colours.
const InterfaceColours* InterfaceColoursOf(ColourTheme theme);

}  // namespace dovrel
