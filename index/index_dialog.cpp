// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_dialog.h"

#include <algorithm>
#include <optional>

#include "index/index_cursor.h"
#include "index/index_tree.h"

namespace dovrel {

namespace {

// Handles the events of the contents dialog on an IndexDialogState. RunIndexDialog sets the app
// and the opening lesson before the modal loop; OnIndexDialogInit then brings the host and its
// surface and builds the list from them. Later handlers change the list, paint it into the
// surface, have the host show it and pass on the scroll range. Those that need the list do nothing
// to it while the list or the host is absent. The answer travels in state.result, which outlives
// the list.
bool HasList(const IndexDialogState& state) { return state.list && state.host; }

void Paint(IndexDialogState& state) {
  PaintIndexList(state.list.get(), true);
  state.host->ShowList();
}

// Scrolls with the dialog's rules; the host shows a repaint.
void Scroll(IndexDialogState& state, int rows) {
  // The scroll paints by itself when the top row moves, so the host is called only then.
  if (ScrollIndexList(*state.list, rows, Repaint::kWhenMoved, true) != ScrollOutcome::kUnmoved) state.host->ShowList();
}

// The lesson's month opened and marked, the cursor on the lesson; when the
// lesson lies below the first page, its month's heading goes to the top.
void PlaceCursorOnLesson(IndexList& list, uint16_t lesson) {
  if (lesson) list.markedKey = kIndexLessonBit | lesson;
  std::optional<int> row = OpenToLesson(&list, lesson);
  if (!row) {
    // Without a row for the lesson the cursor still goes to a shown entry, if there is one, so the
    // keys have a place to start from.
    MoveIndexCursor(&list, IndexCursorMove::kHome);
    return;
  }
  list.cursor = row;
  // CursorFits measures from the top row, so this must be set before it is asked.
  list.topRow = 0;
  if (!CursorFits(list))
    list.topRow = static_cast<uint16_t>(ShownRowsBefore(list, ParentEntry(list, *row).value_or(*row)));
  // In a month longer than the page the lesson may still lie below its heading's page; this
  // scrolls on until it shows.
  KeepCursorInView(&list);
}

std::optional<IndexCursorMove> CursorKeyMove(Key key) {
  switch (key) {
    case Key::kUp: return IndexCursorMove::kUp;
    case Key::kDown: return IndexCursorMove::kDown;
    case Key::kPageUp: return IndexCursorMove::kPageUp;
    case Key::kPageDown: return IndexCursorMove::kPageDown;
    case Key::kHome: return IndexCursorMove::kHome;
    case Key::kEnd: return IndexCursorMove::kEnd;
    case Key::kRight: return IndexCursorMove::kOpen;
    case Key::kLeft: return IndexCursorMove::kClose;
    default: return std::nullopt;
  }
}

// Enter: the lesson under the cursor ends the dialog; a branch opens or closes.
void EnterOnCursor(IndexDialogState& state) {
  IndexList& list = *state.list;
  if (!list.cursor) return;
  uint16_t key = list.rows[*list.cursor].key;
  if (key & kIndexLessonBit) {
    // The mask drops the flag bits: key 0x4039 gives lesson 57.
    state.result = key & kIndexEntryMask;
    state.host->EndDialog(IndexDialogCommand::kOk);
    return;
  }
  FlipIndexEntry(&list, *list.cursor);
  // The flip changes how many rows are shown, so the top row is settled first, then painted, then
  // reported to the scroll bar.
  KeepCursorInView(&list);
  Paint(state);
  UpdateIndexScrollBar(state);
}

// Turns a scroll bar action into a signed number of rows relative to the present top row.
int ScrollRequestRows(const IndexList& list, ScrollAction action, int thumb) {
  switch (action) {
    case ScrollAction::kLineUp: return -1;
    case ScrollAction::kLineDown: return 1;
    case ScrollAction::kPageUp: return -list.rowsPainted;
    case ScrollAction::kPageDown: return list.rowsPainted;
    case ScrollAction::kThumbPosition:
    // The thumb gives an absolute position: 30 with the top row at 12 means 18 rows down.
    case ScrollAction::kThumbTrack: return thumb - list.topRow;
    case ScrollAction::kTop: return -list.topRow;
    case ScrollAction::kBottom: return 1;
  }
  return 0;
}

}  // namespace

std::optional<uint16_t> RunIndexDialog(IndexDialogState& state, const AppState& app,
                                       const std::function<void(IndexDialogState&)>& runModal) {
  state = IndexDialogState{};
  state.app = &app;
  // Stays the result if the dialog ends with OK and no lesson was picked; it is 0 when no lesson
  // is open.
  state.result = app.currentLesson;
  runModal(state);
  // Drops the list and the host but not the result, which is read afterwards.
  OnIndexDialogDestroy(state);
  return state.result;
}

void OnIndexDialogInit(IndexDialogState& state, IndexDialogHost& host, int width, int height) {
  // Host and surface have to be in place before the fill, which creates the list on that surface
  // and sets the host's scroll bar.
  state.host = &host;
  state.surface = host.ListSurface();
  state.listRect = PixelRect{0, 0, width, height};
  FillIndexDialog(state);
}

void FillIndexDialog(IndexDialogState& state) {
  const AppState& app = *state.app;
  state.list = CreateIndexList(state.surface, &state.listRect, app.font, app.indexGlyphs);
  // With no list the dialog stays up, and the handlers that need one return early.
  if (!state.list) return;
  // Refused data leaves the new list empty: it shows nothing.
  LayOutIndex(state.list.get(), AddBookmarkSection(FetchIndexData(), app.bookmarks));
  // At this point the result still holds the opening lesson.
  PlaceCursorOnLesson(*state.list, state.result.value_or(0));
  UpdateIndexScrollBar(state);
}

void UpdateIndexScrollBar(IndexDialogState& state) {
  if (HasList(state)) state.host->SetScrollBar(state.list->lastTopRow, state.list->topRow);
}

void OnIndexDialogSize(IndexDialogState& state, int width, int height) {
  state.listRect = PixelRect{0, 0, width, height};
  if (!HasList(state)) return;
  IndexList& list = *state.list;
  // A new width cuts entries into a different number of rows, so the top and the cursor are kept
  // as entry ordinals. They and the snapshot must be taken before the new layout discards the
  // rows.
  int top = EntryOrdinal(list, IndexStartRow(list));
  std::optional<int> cursor;
  if (list.cursor) cursor = EntryOrdinal(list, *list.cursor);
  const std::vector<IndexEntryState> snapshot = SaveIndexState(&list);
  SetIndexListSize(&list, width, height);
  // The layout resets every row to the state in the data. Which rows are shown must be restored
  // before ShownRowsBefore counts them for the new top row.
  RestoreIndexState(&list, snapshot);
  std::optional<int> topRow = RowOfOrdinal(list, top);
  list.topRow = static_cast<uint16_t>(TopRowHeld(topRow ? ShownRowsBefore(list, *topRow) : 0, IndexRowRange(list)));
  list.cursor = cursor ? RowOfOrdinal(list, *cursor) : std::nullopt;
  KeepCursorInView(&list);
  Paint(state);
  UpdateIndexScrollBar(state);
}

void OnIndexDialogPaint(IndexDialogState& state) {
  if (HasList(state)) Paint(state);
}

KeyResult OnIndexDialogKey(IndexDialogState& state, Key key) {
  std::optional<IndexCursorMove> move = CursorKeyMove(key);
  // Checked before the list, so the list's own keys count as handled even when there is no list.
  if (!move && key != Key::kEnter) return KeyResult::kNotHandled;
  if (!HasList(state)) return KeyResult::kHandled;
  if (key == Key::kEnter) {
    EnterOnCursor(state);
    return KeyResult::kHandled;
  }
  if (MoveIndexCursor(state.list.get(), *move)) Paint(state);
  UpdateIndexScrollBar(state);
  return KeyResult::kHandled;
}

void OnIndexDialogCommand(IndexDialogState& state, IndexDialogCommand command) {
  // Clearing the result is what tells the caller of RunIndexDialog that nothing was chosen.
  if (command == IndexDialogCommand::kCancel) state.result.reset();
  if (state.host) state.host->EndDialog(command);
}

void OnIndexDialogScroll(IndexDialogState& state, ScrollAction action, int thumb) {
  if (!HasList(state)) return;
  int rows = ScrollRequestRows(*state.list, action, thumb);
  // A thumb released where the list already stands, for example, asks for no movement.
  if (rows == 0) return;
  Scroll(state, rows);
  UpdateIndexScrollBar(state);
}

void OnIndexDialogTap(IndexDialogState& state, int x, int y) {
  if (!HasList(state)) return;
  IndexList* list = state.list.get();
  // Found before the hit test, which may open or close a branch and so change which row lies at
  // `y`.
  std::optional<int> row = IndexRowAt(list, y);
  IndexHit hit = HitTestIndex(list, x, y);
  switch (hit.kind) {
    case IndexHit::Kind::kNothing: return;
    case IndexHit::Kind::kLesson:
      state.result = hit.number;
      state.host->EndDialog(IndexDialogCommand::kOk);
      return;
    case IndexHit::Kind::kToggled:
      // The cursor follows the click to the branch it opened or closed.
      list->cursor = IndexEntryStart(list, *row);
      KeepCursorInView(list);
      Paint(state);
      break;
    case IndexHit::Kind::kBelowRows: break;
  }
  UpdateIndexScrollBar(state);
}

void OnIndexDialogDestroy(IndexDialogState& state) {
  // The list holds a pointer to the surface, so it goes first. With both pointers cleared, late
  // events find HasList false.
  state.list.reset();
  state.surface = nullptr;
  state.host = nullptr;
}

}  // namespace dovrel
