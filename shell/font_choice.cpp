// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/font_choice.h"

#include "dialogs/dialog_result.h"
#include "dialogs/font_dialog.h"
#include "shell/comforts.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "view/article_view.h"
#include "view/line_parts.h"
#include "view/scroll.h"

// The font dialog selects the size the page shows while none is stored.
static_assert(kPageDefaultSize == kZoomDefaultSize);

int TopTextOffset(ArticleView* view) {
  if (!view->text) return -1;
  VisibleStart start = FindFirstVisible(view);
  if (start.line == start.end) return -1;
  const ViewLine* line = start.line;
  // A right-to-left line is stored backwards: its first word read ends it.
  return (line->style & kStyleRightToLeft) ? LineEnd(view->text, *line) : line->textOffset;
}

void ChooseFont(AppState& app, ReaderHost& host) {
  if (host.RunFontDialog(app.font) == kDialogOk) ApplyViewFont(app, host);
}

void OfferFontOnFirstRun(AppState& app, ReaderHost& host) {
  if (app.font.faceName[0]) return;
  host.RunFontDialog(app.font);
  ApplyViewFont(app, host);
}

void ApplyViewFont(AppState& app, ReaderHost& host) {
  ArticleView* view = app.articleView;
  if (!view) return;
  int offset = TopTextOffset(view);
  SetViewFont(view, &app.font);
  if (offset >= 0) SetTopRowForOffset(view, static_cast<uint16_t>(offset));
  RepaintNow(app, host);
}
