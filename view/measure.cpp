// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/measure.h"

#include <climits>
#include <string>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// Measures text in two ways, by adding up a width table or by converting it to display units and
// asking the font. In both, width and count go in as limits and are overwritten with what fits.
// The converted text goes into one static string that the next conversion overwrites, so calls
// must not overlap and its content can't be kept.
bool HasWidth(uint8_t c) { return (c >= kWidthTableFirst && c < kFirstPointCode) || (c >= 32 && c <= 127); }

// One string for every run measured, so that a layout takes no memory per run.
std::u16string& RunUnits() {
  static std::u16string units;
  return units;
}

}  // namespace

void MeasureByTable(const uint16_t* widthTable, const uint8_t* text, int* width, int* count) {
  if (!widthTable) {
    *width = 0;
    return;
  }
  const int maxWidth = *width;
  const int maxCount = *count;
  int total = 0;
  int n = 0;
  while (n < maxCount && text[n]) {
    uint8_t c = text[n];
    if (HasWidth(c)) {
      int w = widthTable[c - kWidthTableFirst];
      // Tested before the code is counted, so zero-width codes after the last fitting one are
      // still taken: with a limit of 10, widths 6, 0, 5 give count 2 and width 6.
      if (total + w > maxWidth) break;
      total += w;
    }
    ++n;
  }
  *width = total;
  *count = n;
}

void MeasureRun(const Font& font, const uint8_t* text, int* width, int* count, int fontBase, bool reverse) {
  std::u16string& units = RunUnits();
  ToDisplayText(text, *count, fontBase, reverse, units);
  TextFit fit = font.Fit(units.c_str(), static_cast<int>(units.size()), *width);
  *count = fit.count;
  *width = fit.width;
}

int CharactersInUnits(const uint8_t* text, int count, int units, int fontBase) {
  int used = 0;
  int n = 0;
  for (; n < count && text[n]; ++n) {
    std::u16string& one = RunUnits();
    ToDisplayText(text + n, 1, fontBase, false, one);
    // A code is taken whole or not at all: one that needs two units stops the count when one is
    // left.
    if (used + static_cast<int>(one.size()) > units) break;
    used += static_cast<int>(one.size());
  }
  return n;
}

int TableWidth(const uint16_t* widthTable, const uint8_t* text, int count) {
  int width = INT_MAX;
  MeasureByTable(widthTable, text, &width, &count);
  return widthTable ? width : 0;
}

}  // namespace dovrel
