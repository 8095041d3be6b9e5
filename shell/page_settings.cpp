// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/page_settings.h"

#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/font_choice.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "view/article_view.h"
#include "view/scroll.h"

namespace dovrel {

namespace {

// Keeps the page's margins, column width and line spacing. Each table ties menu commands to
// values, and kSettings ties each table to its AppState field and its default. A chosen preset
// goes into the field, then to the check marks, then through PageFrameOf to the view. Defaults are
// filled in only on reading, so a field holds kComfortNotStored until a choice is made.
constexpr PagePreset kMargins[] = {
    {kCommandMarginsNone, 0}, {kCommandMarginsNarrow, 50}, {kCommandMarginsNormal, 100}, {kCommandMarginsWide, 200}};
constexpr PagePreset kColumns[] = {
    {kCommandColumnNone, 0}, {kCommandColumnNarrow, 50}, {kCommandColumnNormal, 70}, {kCommandColumnWide, 90}};
constexpr PagePreset kSpacings[] = {
    {kCommandSpacing100, 100}, {kCommandSpacing115, 115}, {kCommandSpacing130, 130}, {kCommandSpacing150, 150}};

// The pointer to member lets the same loops serve all three settings.
struct PageSetting {
  std::span<const PagePreset> presets;
  int32_t AppState::*field;
  int32_t fallback;
};

// PageFrameOf reads these rows by index, so their order is fixed: margin, column, spacing.
const PageSetting kSettings[] = {
    {kMargins, &AppState::pageMargin, kDefaultPageMargin},
    {kColumns, &AppState::columnWidth, kDefaultColumnWidth},
    {kSpacings, &AppState::lineSpacing, kDefaultLineSpacing},
};

int32_t ValueOf(const AppState& app, const PageSetting& s) {
  int32_t v = app.*s.field;
  // 0 cannot mean "not chosen", since it is the value of the presets without margins or column.
  return v == kComfortNotStored ? s.fallback : v;
}

// Goes through all the presets, so the old mark is cleared as the new one is set. A margin of 75
// matches no preset and leaves that row unmarked.
void SetChecks(const AppState& app, ReaderHost& host) {
  for (const PageSetting& s : kSettings)
    for (const PagePreset& p : s.presets) SetMenuCheck(host, CheckMode::kSet, p.command, p.value == ValueOf(app, s));
}

}  // namespace

std::span<const PagePreset> MarginPresets() { return kMargins; }
std::span<const PagePreset> ColumnPresets() { return kColumns; }
std::span<const PagePreset> LineSpacingPresets() { return kSpacings; }

PageFrame PageFrameOf(const AppState& app) {
  return PageFrame{ValueOf(app, kSettings[0]), app.minimumMargin, ValueOf(app, kSettings[1]),
                   ValueOf(app, kSettings[2])};
}

bool ChoosePagePreset(AppState& app, ReaderHost& host, uint16_t command) {
  for (const PageSetting& s : kSettings)
    for (const PagePreset& p : s.presets) {
      if (p.command != command) continue;
      // Stored before the view is looked at, so the choice holds even when there is no view yet.
      app.*s.field = p.value;
      SetChecks(app, host);
      if (ArticleView* view = app.articleView.get()) {
        // Has to be read before SetViewFrame: the new frame breaks the lines elsewhere, and a row
        // number would then point at other text.
        std::optional<uint16_t> offset = TopTextOffset(view);
        SetViewFrame(view, PageFrameOf(app));
        if (offset) SetTopRowForOffset(view, *offset);
        RepaintNow(app, host);
      }
      return true;
    }
  return false;
}

void ApplyPageFrame(AppState& app, ReaderHost& host) {
  SetChecks(app, host);
  // There is no repaint here, because no lesson has been laid out at this point.
  if (app.articleView.get()) SetViewFrame(app.articleView.get(), PageFrameOf(app));
}

}  // namespace dovrel
