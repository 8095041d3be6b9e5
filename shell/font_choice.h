// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "state/app_state.h"

namespace dovrel {

struct ArticleView;
struct ReaderHost;

// The Font command: the font dialog over the window on the app state's
// description; OK applies it to the view.
void ChooseFont(AppState& app, ReaderHost& host);
// The first start (no face name stored): the dialog over the shown window,
// its description applied whichever button closed it.
void OfferFontOnFirstRun(AppState& app, ReaderHost& host);
// Lays the lesson out again in the app state's font and shows it with the
// text that stood at the top still there (rows change with the font).
void ApplyViewFont(AppState& app, ReaderHost& host);
// The offset of the first character read on the line at the top of the
// page; none without a text.
std::optional<uint16_t> TopTextOffset(ArticleView* view);

}  // namespace dovrel
