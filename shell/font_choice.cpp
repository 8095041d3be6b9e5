// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/font_choice.h"

#include "dialogs/font_dialog.h"
#include "shell/comforts.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "view/article_view.h"
#include "view/line_parts.h"
#include "view/scroll.h"

namespace dovrel {

// The font dialog selects the size the page shows while none is stored.
static_assert(kPageDefaultSize == kZoomDefaultSize);

std::optional<uint16_t> TopTextOffset(ArticleView* view) {
  if (!view->text) return std::nullopt;
  VisibleStart start = FindFirstVisible(view);
  if (start.line == start.end) return std::nullopt;
  const ViewLine* line = start.line;
  // A right-to-left line is stored backwards: its first word read ends it.
  return static_cast<uint16_t>((line->style & kStyleRightToLeft) ? LineEnd(view->text, *line) : line->textOffset);
}

void ChooseFont(AppState& app, ReaderHost& host) {
  if (host.RunFontDialog(app.font) == FontDialogEnd::kOk) ApplyViewFont(app, host);
}

void OfferFontOnFirstRun(AppState& app, ReaderHost& host) {
  // A stored face name marks a later start, and no dialog is shown.
  if (app.font.faceName[0]) return;
  host.RunFontDialog(app.font);
  ApplyViewFont(app, host);
}

void ApplyViewFont(AppState& app, ReaderHost& host) {
  ArticleView* view = app.articleView.get();
  if (!view) return;
  std::optional<uint16_t> offset = TopTextOffset(view);
  SetViewFont(view, &app.font);
  if (offset) SetTopRowForOffset(view, *offset);
  RepaintNow(app, host);
}

}  // namespace dovrel
