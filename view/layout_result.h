// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// What laying a text out came to, in the article view or the contents list.
enum class LayoutResult {
  kDone,
  kNoView,    // no view or list to lay out in
  kNoText,    // no text given
  kRefused,   // the text's first record is empty: the text shown stays
  kTooLong,   // more lines than the view counts: the rows laid out so far stand
  kBadSize,   // a width or height of zero or less
};

}  // namespace dovrel
