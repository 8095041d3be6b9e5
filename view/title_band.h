// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "view/article_view.h"

namespace dovrel {

// The framed yellow band at the bottom of the text area that shows a
// lesson's first and second headings after a search jumped to it.

struct HeadingDescriptor {
  int32_t length;  // characters; 0 when the heading is absent
  int32_t width;   // pixels, once measured
  uint8_t style;
  const uint8_t* text;
};

constexpr uint8_t kFirstHeadingStyle = 204;
constexpr uint8_t kFirstHeadingStyleRtl = 220;
constexpr uint8_t kSecondHeadingStyle = 193;
constexpr uint8_t kSecondHeadingStyleRtl = 209;
constexpr uint8_t kTitleBandStyle = 0x02;  // the small font

// Both cleared first; a text of none has no headings.
void FindHeadings(const uint8_t* text, HeadingDescriptor* first, HeadingDescriptor* second);

// Draws the band over what is painted, at the bottom, or at the top when at
// the bottom it would hide the highlighted hit, with the headings as the page
// placed them; nothing when the text has no heading.
void PaintTitleBand(ArticleView* view);

// `rings` one-pixel outlines in `colour`, from the outside in, the interior
// white; rect comes back shrunk by `rings` on every side.
void DrawFrame(Surface* surface, PixelRect* rect, Colour colour, int rings);

}  // namespace dovrel
