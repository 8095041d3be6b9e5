// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/selecting.h"

#include <vector>

#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "view/screen_runs.h"
#include "view/selection.h"

namespace dovrel {

namespace {

// The letter under a point, and the map it is counted in; empty without a text.
ReadingSpan LetterUnder(AppState& app, int x, int y, const ReadingMap** map) {
  *map = ViewReadingMap(app.articleView.get());
  // A null map gives an empty span, so a caller that returns on Empty() does not go on to use the
  // map.
  return *map ? LetterAt(ScreenRuns(app.articleView.get()), **map, x, y) : ReadingSpan{};
}

void Select(AppState& app, ReaderHost& host, ReadingSpan span) {
  SetSelection(app.articleView.get(), span);
  RepaintNow(app, host);
}

// The anchor is a span, not a point: after a double click it is the whole word, and a drag then
// stretches from that word.
void SetAnchor(ArticleView* view, ReadingSpan span) {
  view->anchorStart = span.begin;
  view->anchorEnd = span.end;
}

ReadingSpan Anchor(const ArticleView* view) { return ReadingSpan{view->anchorStart, view->anchorEnd}; }

}  // namespace

void OnPress(AppState& app, ReaderHost& host, int x, int y, int clicks, bool extend) {
  const ReadingMap* map = nullptr;
  ReadingSpan letter = LetterUnder(app, x, y, &map);
  // A press that finds no letter leaves both the selection and the anchor as they were.
  if (letter.Empty()) return;
  ArticleView* view = app.articleView.get();
  if (extend && clicks == 1) {
    // With a selection the anchor stays, so repeated extending presses pivot on the same place.
    // Without one, an anchor left by an earlier plain press is replaced.
    if (!HasSelection(view)) SetAnchor(view, FirstLetterOnScreen(ScreenRuns(view), *map));
    Select(app, host, Joined(Anchor(view), letter));
    return;
  }
  if (clicks >= 2) letter = clicks == 2 ? WordAround(*map, letter) : ParagraphAround(*map, letter);
  // A single click stops here: it only sets the anchor, and OnDrag makes the selection.
  SetAnchor(view, letter);
  if (clicks >= 2) Select(app, host, letter);
}

void OnDrag(AppState& app, ReaderHost& host, int x, int y) {
  const ReadingMap* map = nullptr;
  ReadingSpan letter = LetterUnder(app, x, y, &map);
  ArticleView* view = app.articleView.get();
  // The letter is tested first, so the anchor is not read when there was no map.
  if (letter.Empty() || Anchor(view).Empty()) return;
  ReadingSpan span = Joined(Anchor(view), letter);
  // Moves within one letter give the same span again and cost no repaint.
  if (span.begin != view->selectionStart || span.end != view->selectionEnd) Select(app, host, span);
}

void OnSelectionMade(AppState& app, ReaderHost& host) {
  if (HasSelection(app.articleView.get())) host.OfferSelection(SelectedText(app.articleView.get(), app.hidePoints != 1));
}

void CopyLesson(AppState& app, ReaderHost& host) {
  ArticleView* view = app.articleView.get();
  const ReadingMap* map = ViewReadingMap(view);
  if (!map) return;
  // Only the value 1 hides the points; with anything else they are copied.
  bool withPoints = app.hidePoints != 1;
  std::u32string text = HasSelection(view) ? SelectedText(view, withPoints)
                                           : ReadingTextPart(*map, 0, static_cast<uint32_t>(map->text.size()), withPoints);
  std::u32string source = app.copyWithSource == 1 ? SourceLine(*map, view->text, withPoints) : std::u32string();
  if (!source.empty()) {
    // The source starts on its own line without doubling a line break that the text already ends
    // in.
    if (!text.empty() && text.back() != U'\n') text += U'\n';
    text += source;
  }
  host.CopyText(text);
}

void ToggleCopyWithSource(AppState& app, ReaderHost& host) {
  // The stored value is what the menu toggle returns, and CopyLesson adds the source only when it
  // is 1.
  app.copyWithSource = SetMenuCheck(host, CheckMode::kToggle, kCommandCopyWithSource, app.copyWithSource == 1);
}

}  // namespace dovrel
