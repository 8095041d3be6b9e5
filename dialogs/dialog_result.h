// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// How a modal dialog ended: its OK or Cancel button (or Escape, the window's
// close button).
enum class DialogResult { kOk, kCancel };

}  // namespace dovrel
