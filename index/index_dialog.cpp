// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_dialog.h"

#include <algorithm>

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

int CursorKeyMove(uint16_t key) {
  switch (key) {
    case kIndexKeyUp: return kCursorUp;
    case kIndexKeyDown: return kCursorDown;
    case kIndexKeyPrior: return kCursorPageUp;
    case kIndexKeyNext: return kCursorPageDown;
    case kIndexKeyHome: return kCursorHome;
    case kIndexKeyEnd: return kCursorEnd;
    case kIndexKeyRight: return kCursorOpen;
    case kIndexKeyLeft: return kCursorClose;
    default: return -1;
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

int ScrollRequestRows(const IndexList& list, uint16_t code, int thumb) {
  switch (code) {
    case kIndexScrollLineUp: return -1;
    case kIndexScrollLineDown: return 1;
    case kIndexScrollPageUp: return -list.rowsPainted;
    case kIndexScrollPageDown: return list.rowsPainted;
    case kIndexScrollThumbPosition:
    case kIndexScrollThumbTrack: return thumb - list.topRow;
    case kIndexScrollTop: return -list.topRow;
    case kIndexScrollBottom: return 1;
    default: return 0;
  }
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
  IndexData data = AddBookmarkSection(FetchIndexData(), app.bookmarks.data(), static_cast<uint16_t>(app.bookmarks.size()));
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

int OnIndexDialogKey(IndexDialogState& state, uint16_t key) {
  int move = CursorKeyMove(key);
  if (move < 0 && key != kIndexKeyEnter) return 1;
  if (!HasList(state)) return 0;
  if (key == kIndexKeyEnter) {
    EnterOnCursor(state);
    return 0;
  }
  if (MoveIndexCursor(state.list, static_cast<IndexCursorMove>(move))) Paint(state);
  UpdateIndexScrollBar(state);
  return 0;
}

void OnIndexDialogCommand(IndexDialogState& state, int command) {
  if (command == kIndexDialogCancel) state.result = 0;
  if ((command == kIndexDialogOk || command == kIndexDialogCancel) && state.host) state.host->EndDialog(command);
}

void OnIndexDialogScroll(IndexDialogState& state, uint16_t code, int thumb) {
  if (!HasList(state)) return;
  int rows = ScrollRequestRows(*state.list, code, thumb);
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
