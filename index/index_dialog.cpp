// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_dialog.h"

#include <algorithm>
#include <optional>

#include "index/index_cursor.h"
#include "index/index_tree.h"
#include "platform/heap.h"

namespace {

bool HasList(const IndexDialogState& state) { return state.list && state.host; }

void Paint(IndexDialogState& state) {
  PaintIndexList(state.list, true);
  state.host->ShowList();
}

// Scrolls with the dialog's rules; the host shows a repaint.
void Scroll(IndexDialogState& state, int rows) {
  uint16_t top = state.list->topRow;
  ScrollIndexList(state.list, rows, 1, true);
  if (state.list->topRow != top) state.host->ShowList();
}

// The lesson's month opened and marked, the cursor on the lesson; when the
// lesson lies below the first page, its month's heading goes to the top.
void PlaceCursorOnLesson(IndexList& list, uint16_t lesson) {
  if (lesson) list.markedKey = kIndexLessonBit | lesson;
  int row = OpenToLesson(&list, lesson);
  if (row < 0) {
    MoveIndexCursor(&list, kCursorHome);
    return;
  }
  list.cursor = row;
  list.topRow = 0;
  if (!CursorFits(list)) {
    int month = ParentEntry(list, row);
    list.topRow = static_cast<uint16_t>(ShownRowsBefore(list, month < 0 ? row : month));
  }
  KeepCursorInView(&list);
}

std::optional<IndexCursorMove> CursorKeyMove(Key key) {
  switch (key) {
    case Key::kUp: return kCursorUp;
    case Key::kDown: return kCursorDown;
    case Key::kPageUp: return kCursorPageUp;
    case Key::kPageDown: return kCursorPageDown;
    case Key::kHome: return kCursorHome;
    case Key::kEnd: return kCursorEnd;
    case Key::kRight: return kCursorOpen;
    case Key::kLeft: return kCursorClose;
    default: return std::nullopt;
  }
}

// Enter: the lesson under the cursor ends the dialog; a branch opens or closes.
void EnterOnCursor(IndexDialogState& state) {
  IndexList& list = *state.list;
  if (list.cursor < 0) return;
  uint16_t key = list.rows[list.cursor].key;
  if (key & kIndexLessonBit) {
    state.result = key & kIndexEntryMask;
    state.host->EndDialog(kIndexDialogOk);
    return;
  }
  FlipIndexEntry(&list, list.cursor);
  KeepCursorInView(&list);
  Paint(state);
  UpdateIndexScrollBar(state);
}

int ScrollRequestRows(const IndexList& list, ScrollAction action, int thumb) {
  switch (action) {
    case ScrollAction::kLineUp: return -1;
    case ScrollAction::kLineDown: return 1;
    case ScrollAction::kPageUp: return -list.rowsPainted;
    case ScrollAction::kPageDown: return list.rowsPainted;
    case ScrollAction::kThumbPosition:
    case ScrollAction::kThumbTrack: return thumb - list.topRow;
    case ScrollAction::kTop: return -list.topRow;
    case ScrollAction::kBottom: return 1;
  }
  return 0;
}

}  // namespace

uint16_t RunIndexDialog(IndexDialogState& state, const AppState& app,
                        const std::function<void(IndexDialogState&)>& runModal) {
  state = IndexDialogState{};
  state.app = &app;
  state.result = app.currentLesson;
  runModal(state);
  OnIndexDialogDestroy(state);
  return state.result;
}

void OnIndexDialogInit(IndexDialogState& state, IndexDialogHost& host, int width, int height) {
  state.host = &host;
  state.surface = host.ListSurface();
  state.listRect = PixelRect{0, 0, width, height};
  FillIndexDialog(state);
}

void FillIndexDialog(IndexDialogState& state) {
  const AppState& app = *state.app;
  IndexData data = AddBookmarkSection(FetchIndexData(), app.bookmarkList, app.bookmarkCount);
  state.list = CreateIndexList(state.surface, &state.listRect, app.font, app.indexGlyphs, kIndexListCapacity);
  if (!state.list) {
    ReleaseIndexData(data);
    return;
  }
  // A refused layout leaves the data with us; the list then shows nothing.
  if (LayOutIndex(state.list, data, false) != LayoutResult::kDone) ReleaseIndexData(data);
  PlaceCursorOnLesson(*state.list, state.result);
  UpdateIndexScrollBar(state);
}

void UpdateIndexScrollBar(IndexDialogState& state) {
  if (HasList(state)) state.host->SetScrollBar(state.list->lastTopRow, state.list->topRow);
}

void OnIndexDialogSize(IndexDialogState& state, int width, int height) {
  state.listRect = PixelRect{0, 0, width, height};
  if (!HasList(state)) return;
  IndexList& list = *state.list;
  int top = EntryOrdinal(list, IndexStartRow(list));
  int cursor = list.cursor < 0 ? -1 : EntryOrdinal(list, list.cursor);
  uint16_t* snapshot = SaveIndexState(&list);
  SetIndexListSize(&list, width, height);
  RestoreIndexState(&list, snapshot);
  ReleaseBlock(snapshot);
  int topRow = RowOfEntry(list, top);
  list.topRow = static_cast<uint16_t>(std::min<int>(topRow < 0 ? 0 : ShownRowsBefore(list, topRow), list.lastTopRow));
  list.cursor = cursor < 0 ? -1 : RowOfEntry(list, cursor);
  KeepCursorInView(&list);
  Paint(state);
  UpdateIndexScrollBar(state);
}

void OnIndexDialogPaint(IndexDialogState& state) {
  if (HasList(state)) Paint(state);
}

KeyResult OnIndexDialogKey(IndexDialogState& state, Key key) {
  std::optional<IndexCursorMove> move = CursorKeyMove(key);
  if (!move && key != Key::kEnter) return KeyResult::kNotHandled;
  if (!HasList(state)) return KeyResult::kHandled;
  if (key == Key::kEnter) {
    EnterOnCursor(state);
    return KeyResult::kHandled;
  }
  if (MoveIndexCursor(state.list, *move)) Paint(state);
  UpdateIndexScrollBar(state);
  return KeyResult::kHandled;
}

void OnIndexDialogCommand(IndexDialogState& state, int command) {
  if (command == kIndexDialogCancel) state.result = 0;
  if ((command == kIndexDialogOk || command == kIndexDialogCancel) && state.host) state.host->EndDialog(command);
}

void OnIndexDialogScroll(IndexDialogState& state, ScrollAction action, int thumb) {
  if (!HasList(state)) return;
  int rows = ScrollRequestRows(*state.list, action, thumb);
  if (rows == 0) return;
  Scroll(state, rows);
  UpdateIndexScrollBar(state);
}

void OnIndexDialogTap(IndexDialogState& state, int x, int y) {
  if (!HasList(state)) return;
  int row = IndexRowAt(state.list, y);
  int32_t hit = HitTestIndex(state.list, x, y);
  if (hit > 0) {
    state.result = static_cast<uint16_t>(hit);
    state.host->EndDialog(kIndexDialogOk);
  } else if (hit < 0) {
    if (hit != kIndexBelowRows) {
      // The cursor follows the click to the branch it opened or closed.
      state.list->cursor = IndexEntryStart(state.list, row);
      KeepCursorInView(state.list);
      Paint(state);
    }
    UpdateIndexScrollBar(state);
  }
}

void OnIndexDialogDestroy(IndexDialogState& state) {
  DestroyIndexList(state.list);
  state.list = nullptr;
  state.surface = nullptr;
  state.host = nullptr;
}
