// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/hit_context.h"

#include <cstring>
#include <vector>

#include "textcode/code_encoder.h"
#include "view/article_view.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// Turns a hit's anchor and length into the text of a result row. The records are walked until one
// holds the whole hit; the words either side are measured on the stored bytes, and each piece is
// then decoded on its own. Stored order runs against reading order in a right-to-left paragraph,
// so the paragraph's direction decides which side is before and which is after.
constexpr int kContextWords = 4;
constexpr uint8_t kBlank = 0x20;

// Stored bytes [from, to) of a paragraph as Unicode in reading order.
std::u32string ReadingText(const uint8_t* from, const uint8_t* to, bool rightToLeft) {
  if (to <= from) return {};
  std::vector<uint8_t> codes(from, to);
  if (rightToLeft) SwapReadingAndStoredOrder(&codes);
  std::u32string out;
  size_t bad = 0;
  DecodeReadingText(codes.data(), codes.size(), rightToLeft ? TextDirection::kRightToLeft : TextDirection::kLeftToRight,
                    &out, &bad);
  return out;
}

// Walks from `at` by `step` while within [begin, end), past at most
// kContextWords blanks; the position it stops at.
const uint8_t* WordsAway(const uint8_t* at, int step, const uint8_t* begin, const uint8_t* end) {
  // The blank touching the hit counts too, so the walk stops on the fifth: from "hit w1 w2 w3 w4
  // w5" it takes w1 to w4 and leaves out the blank before w5.
  int blanks = 0;
  for (; at >= begin && at < end; at += step)
    if (*at == kBlank && ++blanks > kContextWords) break;
  return at;
}

}  // namespace

HitContext DescribeHit(const uint8_t* text, uint16_t anchor, uint16_t length) {
  HitContext context;
  HeadingDescriptor first, second;
  FindHeadings(text, &first, &second);
  if (first.length) context.title = ReadingText(first.text, first.text + first.length, first.style & kStyleRightToLeft);
  // A record is two bytes, the first its style, then text closed by a 0; a 0 where a style would
  // stand ends the walk.
  for (const uint8_t* record = text; *record;) {
    const uint8_t* begin = record + 2;
    const uint8_t* end = begin + std::strlen(reinterpret_cast<const char*>(begin));
    const uint8_t* hitLast = text + anchor;
    const uint8_t* hitFirst = hitLast - length + 1;
    if (hitFirst >= begin && hitLast < end) {
      bool rtl = record[0] & kStyleRightToLeft;
      // Stored above the hit: before it in a right-to-left paragraph.
      const uint8_t* upper = WordsAway(hitLast + 1, +1, begin, end);
      // The downward walk stops one below the last byte to keep, hence the + 1; without a fifth
      // blank this gives begin.
      const uint8_t* lower = WordsAway(hitFirst - 1, -1, begin, end) + 1;
      std::u32string above = ReadingText(hitLast + 1, upper, rtl);
      std::u32string below = ReadingText(lower, hitFirst, rtl);
      bool aboveCut = upper < end, belowCut = lower > begin;
      context.before = rtl ? above : below;
      context.after = rtl ? below : above;
      if (rtl ? aboveCut : belowCut) context.before.insert(0, U"\u2026 ");
      if (rtl ? belowCut : aboveCut) context.after.append(U" \u2026");
      context.hit = ReadingText(hitFirst, hitLast + 1, rtl);
      return context;
    }
    record = end + 1;
  }
  return context;
}

}  // namespace dovrel
