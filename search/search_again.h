// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"
#include "state/product_names.h"
#include "textcode/translatable.h"

namespace dovrel {

struct ArticleView;

constexpr char16_t kNotFoundText[] = TRANSLATABLE("Message", "Not Found!");
inline constexpr const char16_t* kSearchCaption = kProductCaption;

// What the search asks of the window it shows its hit in.
struct SearchOutlet {
  virtual ~SearchOutlet() = default;
  // The view is painted with the hit: the painted surface is shown once, the
  // scroll bar set, and the Bookmark check follows the current lesson.
  virtual void ShowHit() = 0;
  // "Not Found!" over the window that asked for the search.
  virtual void SayNotFound() = 0;
};

// Shows a hit in the lesson in the view: its line at the top, the hit
// boxed, the lesson's headings in the title band, painted in one go.
void ShowHitInView(AppState& app, SearchOutlet& outlet, uint16_t anchor, int length);

// Where the lesson on screen is searched first: after the highlighted hit
// while it is on the top line (or anywhere on screen once the view cannot
// scroll further), else from the top line on in reading order. Past the end
// of the text when no line is at or below the top row.
uint16_t CurrentSearchPosition(const ArticleView& view);

// Runs the search string through the cycle from where the reader is: the
// rest of the lesson on screen, the following lessons wrapping from 245 to 1,
// and the lesson on screen again from its start. Whether a hit is shown:
// not for an empty search string, no view or nothing found (after "Not Found!").
bool SearchAgain(AppState& app, SearchOutlet& outlet);

}  // namespace dovrel
