/*
 * Drives the contents list from the events of a modal dialog. RunIndexDialog resets the state and
 * hands it to the modal loop; OnIndexDialogInit then stores the host and builds the list, which
 * the other handlers scroll, resize and tap. The handlers share the state's result, which holds
 * the answer when the dialog ends. The list paints into the host's surface, and ShowList brings
 * that to the screen.
 */
#include "index/index_dialog.h"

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
  // ScrollIndexList in mode 1 paints only when the top row changes, so the host is called under
  // the same condition.
  if (state.list->topRow != top) state.host->ShowList();
}

int ScrollRequestRows(const IndexList& list, uint16_t code, int thumb) {
  switch (code) {
    case kIndexScrollLineUp: return -1;
    case kIndexScrollLineDown: return 1;
    // A page is the number of rows the last paint fitted, so it follows the row heights and the
    // list size.
    case kIndexScrollPageUp: return -list.rowsPainted;
    case kIndexScrollPageDown: return list.rowsPainted;
    case kIndexScrollThumbPosition:
    // The thumb gives an absolute row; the difference turns it into the relative step that Scroll
    // takes.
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
  // Set before the loop runs, so that OK without a tap returns the opening lesson.
  state.result = app.currentLesson;
  runModal(state);
  // Frees the list and drops the host, but leaves the result for the return below. A second call
  // after the loop's own is harmless, since the list pointer is null by then.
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
  if (LayOutIndex(state.list, data, false) < 0) ReleaseIndexData(data);
  // The lesson to reveal is the result, which still holds the opening lesson at this point.
  RevealLesson(state.list, state.result);
  UpdateIndexScrollBar(state);
}

void UpdateIndexScrollBar(IndexDialogState& state) {
  if (HasList(state)) state.host->SetScrollBar(state.list->lastTopRow, state.list->topRow);
}

void OnIndexDialogSize(IndexDialogState& state, int width, int height) {
  // Stored even without a list, because FillIndexDialog creates the list from this rectangle.
  state.listRect = PixelRect{0, 0, width, height};
  if (!HasList(state)) return;
  // The new layout takes each row's style from its record again, which loses what the user
  // expanded. The snapshot must therefore be taken before the resize and put back after it.
  uint16_t* snapshot = SaveIndexState(state.list);
  SetIndexListSize(state.list, width, height);
  RestoreIndexState(state.list, snapshot);
  ReleaseBlock(snapshot);
  // When everything fits, a top row kept from the smaller size would leave rows hidden above.
  if (state.list->lastTopRow == 0) state.list->topRow = 0;
  Paint(state);
  UpdateIndexScrollBar(state);
}

void OnIndexDialogPaint(IndexDialogState& state) {
  if (HasList(state)) Paint(state);
}

int OnIndexDialogKey(IndexDialogState& state, uint16_t key) {
  int rows = 0;
  switch (key) {
    case kIndexKeyPrior:
    case kIndexKeyUp: rows = -1; break;
    case kIndexKeyNext:
    case kIndexKeyDown: rows = 1; break;
    default: return 1;
  }
  if (HasList(state)) {
    Scroll(state, rows);
    UpdateIndexScrollBar(state);
  }
  return 0;
}

void OnIndexDialogCommand(IndexDialogState& state, int command) {
  // Clearing the result is what makes RunIndexDialog return 0 on Cancel.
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
  int32_t hit = HitTestIndex(state.list, x, y);
  // A positive hit is the chosen lesson and ends the dialog as OK does. A negative one keeps it
  // open and brings the scroll bar up to date; 0 does nothing.
  if (hit > 0) {
    state.result = static_cast<uint16_t>(hit);
    state.host->EndDialog(kIndexDialogOk);
  } else if (hit < 0) {
    if (hit != kIndexBelowRows) state.host->ShowList();
    UpdateIndexScrollBar(state);
  }
}

void OnIndexDialogDestroy(IndexDialogState& state) {
  DestroyIndexList(state.list, true);
  state.list = nullptr;
  // The surface came from the host, so it is only forgotten here, not released.
  state.surface = nullptr;
  state.host = nullptr;
}
