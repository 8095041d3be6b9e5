// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "index/index_list.h"
#include "platform/input.h"
#include "state/app_state.h"

namespace dovrel {

// The contents dialog as handlers over a small host: the dialog window that
// shows the list's surface beside its own vertical scroll bar.

enum class IndexDialogCommand { kOk, kCancel };

struct IndexDialogHost {
  virtual ~IndexDialogHost() = default;
  // The list area's drawing surface, as large as the area.
  virtual Surface* ListSurface() = 0;
  // Shows what the list painted into the surface.
  virtual void ShowList() = 0;
  // The dialog's scroll bar: range 0..last, the thumb at position.
  virtual void SetScrollBar(int last, int position) = 0;
  // Ends the modal dialog.
  virtual void EndDialog(IndexDialogCommand command) = 0;
};


struct IndexDialogState {
  std::optional<uint16_t> result;  // the lesson to return; starts as the one it opened with
  IndexDialogHost* host = nullptr;
  Surface* surface = nullptr;
  PixelRect listRect{};
  std::unique_ptr<IndexList> list;
  const AppState* app = nullptr;  // font, bookmarks and glyphs
};

// Clears the state, runs the modal dialog through `runModal` (which drives
// the handlers below until the host ends it) and returns the result: none on
// Cancel, the opening lesson on OK, a tapped lesson otherwise.
std::optional<uint16_t> RunIndexDialog(IndexDialogState& state, const AppState& app,
                                       const std::function<void(IndexDialogState&)>& runModal);

// The list area's size in pixels; the host keeps its scroll bar beside it.
void OnIndexDialogInit(IndexDialogState& state, IndexDialogHost& host, int width, int height);
// The index with the bookmark section, laid out, opened to the lesson's
// month with the lesson marked and the cursor on it.
void FillIndexDialog(IndexDialogState& state);
void UpdateIndexScrollBar(IndexDialogState& state);
// A new size keeps what was shown, opened and closed, the entry at the top
// and the cursor; a taller list shows more rows above before blank space
// below.
void OnIndexDialogSize(IndexDialogState& state, int width, int height);
void OnIndexDialogPaint(IndexDialogState& state);
// The cursor keys: Up, Down, Page Up, Page Down, Home and End move it; Right
// opens a branch (or steps into it), Left closes it (or steps out); Enter
// opens the lesson under it, or opens or closes its branch. Any other key
// is not the list's.
KeyResult OnIndexDialogKey(IndexDialogState& state, Key key);
void OnIndexDialogCommand(IndexDialogState& state, IndexDialogCommand command);
void OnIndexDialogScroll(IndexDialogState& state, ScrollAction action, int thumb);
void OnIndexDialogTap(IndexDialogState& state, int x, int y);
void OnIndexDialogDestroy(IndexDialogState& state);

}  // namespace dovrel
