#include "shell/comfort_settings.h"

#include <algorithm>

#include "shell/nightfall_settings.h"
#include "shell/settings_access.h"

namespace {

int32_t Read(const char16_t* name, int32_t defaultValue) { return ReadNumberSetting(kSettingsKey, name, defaultValue); }

void WriteIfKnown(const char16_t* name, int32_t value) {
  if (value != kComfortNotStored) WriteNumberSetting(name, value ? 1u : 0u);
}

void WriteNumberIfKnown(const char16_t* name, int32_t value) {
  if (value != kComfortNotStored) WriteNumberSetting(name, static_cast<uint32_t>(value));
}

// A stored value out of its range is held to it.
int32_t ReadWithin(const char16_t* name, int32_t lowest, int32_t highest) {
  int32_t v = Read(name, kComfortNotStored);
  return v == kComfortNotStored ? v : std::clamp(v, lowest, highest);
}

}  // namespace

void ReadComfortSettings(AppState& app) {
  app.hidePoints = Read(u"HidePoints", kComfortNotStored);
  app.nightMode = Read(u"NightMode", kComfortNotStored);
  app.copyWithSource = Read(u"CopyWithSource", kComfortNotStored);
  app.theme = ReadWithin(u"Theme", 0, 3);
  ReadNightfallSettings(app.dayStart);
  app.pageMargin = ReadWithin(u"PageMargin", 0, 1000);
  app.columnWidth = ReadWithin(u"ColumnWidth", 0, 1000);
  app.lineSpacing = ReadWithin(u"LineSpacing", 100, 300);
  WindowPlacement& w = app.window;
  w.width = Read(u"WindowWidth", 0);
  w.height = Read(u"WindowHeight", 0);
  w.left = Read(u"WindowLeft", 0);
  w.top = Read(u"WindowTop", 0);
  w.maximized = Read(u"WindowMaximized", 0);
  if (w.width <= 0 || w.height <= 0) w = WindowPlacement{};
}

void WriteComfortSettings(const AppState& app) {
  WriteIfKnown(u"HidePoints", app.hidePoints);
  WriteIfKnown(u"NightMode", app.nightMode);
  WriteIfKnown(u"CopyWithSource", app.copyWithSource);
  WriteNumberIfKnown(u"Theme", app.theme);
  WriteNightfallSettings(app.dayStart);
  WriteNumberIfKnown(u"PageMargin", app.pageMargin);
  WriteNumberIfKnown(u"ColumnWidth", app.columnWidth);
  WriteNumberIfKnown(u"LineSpacing", app.lineSpacing);
  const WindowPlacement& w = app.window;
  if (w.width <= 0 || w.height <= 0) return;
  WriteNumberSetting(u"WindowLeft", static_cast<uint32_t>(w.left));
  WriteNumberSetting(u"WindowTop", static_cast<uint32_t>(w.top));
  WriteNumberSetting(u"WindowWidth", static_cast<uint32_t>(w.width));
  WriteNumberSetting(u"WindowHeight", static_cast<uint32_t>(w.height));
  WriteNumberSetting(u"WindowMaximized", w.maximized ? 1u : 0u);
}
