// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "index/index_list.h"
#include "state/app_state.h"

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

// The keys and scroll requests the dialog answers (the reader's own numbers).
constexpr uint16_t kIndexKeyEnter = 13;
constexpr uint16_t kIndexKeyPrior = 33;
constexpr uint16_t kIndexKeyNext = 34;
constexpr uint16_t kIndexKeyEnd = 35;
constexpr uint16_t kIndexKeyHome = 36;
constexpr uint16_t kIndexKeyLeft = 37;
constexpr uint16_t kIndexKeyUp = 38;
constexpr uint16_t kIndexKeyRight = 39;
constexpr uint16_t kIndexKeyDown = 40;
constexpr uint16_t kIndexScrollLineUp = 0;
constexpr uint16_t kIndexScrollLineDown = 1;
constexpr uint16_t kIndexScrollPageUp = 2;
constexpr uint16_t kIndexScrollPageDown = 3;
constexpr uint16_t kIndexScrollThumbPosition = 4;
constexpr uint16_t kIndexScrollThumbTrack = 5;
constexpr uint16_t kIndexScrollTop = 6;
constexpr uint16_t kIndexScrollBottom = 7;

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
// opens the lesson under it, or opens or closes its branch. Whether the key
// was one of those.
bool OnIndexDialogKey(IndexDialogState& state, uint16_t key);
void OnIndexDialogCommand(IndexDialogState& state, IndexDialogCommand command);
void OnIndexDialogScroll(IndexDialogState& state, uint16_t code, int thumb);
void OnIndexDialogTap(IndexDialogState& state, int x, int y);
void OnIndexDialogDestroy(IndexDialogState& state);
