// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"
#include "state/product_names.h"
#include "textcode/translatable.h"

struct ArticleView;

constexpr char16_t kNotFoundText[] = TRANSLATABLE("Message", "Not Found!");
inline constexpr const char16_t* kSearchCaption = kProductCaption;

// What the search asks of the window it shows its hit in.
struct SearchOutlet {
  virtual ~SearchOutlet() = default;
  // Paints the view with erase, shows it and sets the scroll bar.
  virtual void RepaintNow() = 0;
  // The hit is painted: the Bookmark check follows the current lesson and
  // the painted surface is shown.
  virtual void ShowHit() = 0;
  // "Not Found!" over the window that asked for the search.
  virtual void SayNotFound() = 0;
};

// Shows a hit in the lesson in the view: its line at the top, the hit
// boxed, the lesson's headings in the title band.
void ShowHitInView(AppState& app, SearchOutlet& outlet, uint16_t anchor, int length);

// Where the lesson on screen is searched first: after the highlighted hit
// while it is on the top line (or anywhere on screen once the view cannot
// scroll further), else from the top line on in reading order. Past the end
// of the text when no line is at or below the top row.
uint16_t CurrentSearchPosition(const ArticleView& view);

// Runs the search string through the cycle from where the reader is: the
// rest of the lesson on screen, the following lessons wrapping from 245 to 1,
// and the lesson on screen again from its start. 1 when a hit is shown; 0
// for an empty search string, no view or nothing found (after "Not Found!").
int SearchAgain(AppState& app, SearchOutlet& outlet);
