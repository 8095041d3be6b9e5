// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/matcher.h"

namespace dovrel {

namespace {

// The pattern less its trailing points: a pattern byte without a fold value
// never stands as an anchor.
int WithoutTrailingPoints(const uint8_t* pattern, int length) {
  while (length > 0 && FoldValue(pattern[length - 1]) == 0) --length;
  return length;
}

// Positions below `j` (down to begin) that the match takes in: the points
// just below it in stored order, which follow it in reading order.
const uint8_t* BelowPoints(const uint8_t* begin, const uint8_t* j) {
  while (j >= begin && FoldValue(*j) == 0) --j;
  return j;
}

// Whether nothing but stars and points stands before position k.
bool OnlyStarsAndPoints(const uint8_t* pattern, int k) {
  for (int i = 0; i < k; ++i)
    if (pattern[i] != kAnyRun && FoldValue(pattern[i]) != 0) return false;
  return true;
}

// The nearest position from t down to begin whose byte folds to `anchor`;
// none below begin. Eight bytes are tested at a time with one branch, as
// most of a text holds no anchor.
const uint8_t* NearestAnchor(const uint8_t* begin, const uint8_t* t, uint8_t anchor) {
  while (t - begin >= 8) {
    bool any = false;
    for (int i = 0; i < 8; ++i) any |= FoldValue(t[-i]) == anchor;
    if (any) break;
    t -= 8;
  }
  for (; t >= begin; --t)
    if (FoldValue(*t) == anchor) return t;
  return t;
}

}  // namespace

const uint8_t* MatchBackward(const uint8_t* begin, const uint8_t* pattern, int patternLength, const uint8_t* start,
                             int* length) {
  int m = WithoutTrailingPoints(pattern, patternLength);
  if (m == 0) return nullptr;
  const uint8_t anchor = FoldValue(pattern[m - 1]);
  for (const uint8_t* t = NearestAnchor(begin, start, anchor); t >= begin; t = NearestAnchor(begin, t - 1, anchor)) {
    int k = m - 2;
    const uint8_t* j = t - 1;
    bool failed = false;
    while (k >= 0) {
      uint8_t p = pattern[k];
      if (FoldValue(p) == 0 || (p == kAnyRun && OnlyStarsAndPoints(pattern, k))) {
        --k;  // a leading star matches nothing
        continue;
      }
      if (j < begin) {
        failed = true;
        break;
      }
      if (FoldValue(*j) == 0) {
        --j;
        continue;
      }
      if (p == kAnyRun) {
        // The nearest prefix below the star decides the whole call.
        int prefixLength = 0;
        const uint8_t* r = MatchBackward(begin, pattern, k, j, &prefixLength);
        if (!r) return nullptr;
        if (length) *length = static_cast<int>(t - r) + prefixLength;
        return t;
      }
      if (p != kAnyOne && FoldValue(p) != FoldValue(*j)) {
        failed = true;
        break;
      }
      --k;
      --j;
    }
    if (failed) continue;
    if (length) *length = static_cast<int>(t - BelowPoints(begin, j));
    return t;
  }
  return nullptr;
}

}  // namespace dovrel
