// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_frame.h"

#include <algorithm>

namespace dovrel {

// Places the text column inside an area by taking a margin off each side, capped at a quarter of
// that side, then centring a column no wider than the rest. SpacedRowHeight applies the same frame
// to the height of a row.
PixelRect PlaceColumn(const PixelRect& area, const PageFrame& frame, int rowHeight, int characterWidth) {
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  int margin = 0;
  if (frame.marginPercent > 0)
    margin = std::max(frame.marginPercent * rowHeight / 100, static_cast<int>(frame.minimumMargin));
  int across = std::min(margin, width / 4);
  int down = std::min(margin, height / 4);
  int column = width - 2 * across;
  if (frame.columnCharacters > 0 && characterWidth > 0)
    column = std::clamp(frame.columnCharacters * characterWidth, 1, column);
  int left = area.left + (width - column) / 2;
  return PixelRect{left, area.top + down, left + column, area.bottom - down};
}

int SpacedRowHeight(int height, const PageFrame& frame) {
  if (frame.lineSpacing <= kSingleSpacing) return height;
  // Adding half the divisor rounds to the nearest pixel: 17 at 150 percent is 25.5 and gives 26.
  return (height * frame.lineSpacing + kSingleSpacing / 2) / kSingleSpacing;
}

}  // namespace dovrel
