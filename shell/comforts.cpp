// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/comforts.h"

#include <algorithm>
#include <iterator>

#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/font_choice.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "view/article_view.h"
#include "view/scroll.h"

namespace dovrel {

namespace {

// The font dialog's sizes and larger ones, up to what a 4K screen read from
// a distance needs.
constexpr int kComfortableRows = 30;

// Carries out the zoom, Hide Points, full screen and paging commands, with the choices kept in
// AppState. A new size goes through SetFontSize to ApplyViewFont, which lays the text out again
// with the top text kept; size 0 stands for the default. These sizes must stay in ascending order,
// because NextZoomSize takes the first match from one end or the other.
constexpr int kZoomSizes[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 44, 52, 60, 72, 84, 96};

void SetFontSize(AppState& app, ReaderHost& host, int size) {
  if (size == app.font.size) return;
  app.font.size = size;
  ApplyViewFont(app, host);
}

}  // namespace

int NextZoomSize(int size, int step) {
  int current = size ? size : kZoomDefaultSize;
  if (step > 0) {
    for (int listed : kZoomSizes)
      if (listed > current) return listed;
  } else {
    for (auto it = std::rbegin(kZoomSizes); it != std::rend(kZoomSizes); ++it)
      if (*it < current) return *it;
  }
  // At either end the argument itself comes back, a 0 included, so SetFontSize sees no change and
  // skips the layout.
  return size;
}

int ComfortableFontSize(int height) {
  int size = kZoomDefaultSize;
  // A height of 1080 allows 1080 / 30 = 36, which is listed and taken; a height of 400 allows 13,
  // so the default 16 stands.
  for (int listed : kZoomSizes)
    if (listed <= height / kComfortableRows) size = std::max(size, listed);
  return size;
}

void ZoomFont(AppState& app, ReaderHost& host, int step) { SetFontSize(app, host, NextZoomSize(app.font.size, step)); }

void ZoomToActualSize(AppState& app, ReaderHost& host) { SetFontSize(app, host, 0); }

void ToggleHidePoints(AppState& app, ReaderHost& host) {
  // Any value other than 1, the one for not stored included, counts as off and turns to 1.
  app.hidePoints = app.hidePoints == 1 ? 0 : 1;
  SetMenuCheck(host, CheckMode::kSet, kCommandHidePoints, app.hidePoints);
  ArticleView* view = app.articleView.get();
  if (!view) return;
  // Read before the layout changes: the rows move with the letters' widths, while the text offset
  // still names the same text afterwards.
  std::optional<uint16_t> offset = TopTextOffset(view);
  SetViewHidePoints(view, app.hidePoints == 1);
  if (offset) SetTopRowForOffset(view, *offset);
  RepaintNow(app, host);
}

void ApplyHidePoints(AppState& app, ReaderHost& host) {
  SetMenuCheck(host, CheckMode::kSet, kCommandHidePoints, app.hidePoints == 1);
  if (app.articleView && app.hidePoints == 1) SetViewHidePoints(app.articleView.get(), true);
}

void ToggleFullScreen(AppState& app, FullScreenHost& host) {
  bool on = !host.IsFullScreen();
  host.SetFullScreen(on);
  if (!on) app.startup.fullScreenLeft = true;
}

void PageBySpace(AppState& app, ReaderHost& host, int direction) {
  if (app.articleView) ScrollView(app, host, direction * PageRows(*app.articleView));
}

}  // namespace dovrel
