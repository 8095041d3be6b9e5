// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/measure.h"

#include <climits>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"
#include "view/article_view.h"

namespace {

bool HasWidth(uint8_t c) { return (c >= kWidthTableFirst && c < kFirstPointCode) || (c >= 32 && c <= 127); }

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
      if (total + w > maxWidth) break;
      total += w;
    }
    ++n;
  }
  *width = total;
  *count = n;
}

void MeasureRun(const Font& font, const uint8_t* text, int* width, int* count, int fontBase, bool reverse) {
  int extra = 0;
  const char16_t* units = ToDisplayText(text, *count, fontBase, reverse, SharedDisplayBuffer(), &extra);
  if (!units) {
    *width = 0;
    *count = 0;
    return;
  }
  TextFit fit = font.Fit(units, *count + extra, *width);
  *count = fit.count;
  *width = fit.width;
}

int CharactersInUnits(const uint8_t* text, int count, int units, int fontBase) {
  int used = 0;
  int n = 0;
  for (; n < count && text[n]; ++n) {
    int extra = 0;
    if (!ToDisplayText(text + n, 1, fontBase, false, SharedDisplayBuffer(), &extra) || used + 1 + extra > units)
      break;
    used += 1 + extra;
  }
  return n;
}

int TableWidth(const uint16_t* widthTable, const uint8_t* text, int count) {
  int width = INT_MAX;
  MeasureByTable(widthTable, text, &width, &count);
  return widthTable ? width : 0;
}
