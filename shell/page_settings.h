// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>

#include "state/app_state.h"
#include "view/page_frame.h"

namespace dovrel {

struct ReaderHost;

// View > Page: the margins, the column width and the line spacing, each a
// row of presets; a value of 0 (and spacing 100) is the page without them.
struct PagePreset {
  uint16_t command;
  int32_t value;
};

constexpr int32_t kDefaultPageMargin = 100;   // a body row
constexpr int32_t kDefaultColumnWidth = 70;   // characters
constexpr int32_t kDefaultLineSpacing = 100;  // percent

std::span<const PagePreset> MarginPresets();
std::span<const PagePreset> ColumnPresets();
std::span<const PagePreset> LineSpacingPresets();

// The frame the settings ask for, with the defaults for what was never chosen.
PageFrame PageFrameOf(const AppState& app);
// A preset's command: stored, the page laid out again with the text at the
// top kept, and the check marks set. False for any other command.
bool ChoosePagePreset(AppState& app, ReaderHost& host, uint16_t command);
// At start, before the first lesson is laid out: the frame to the view and
// the check marks.
void ApplyPageFrame(AppState& app, ReaderHost& host);

}  // namespace dovrel
