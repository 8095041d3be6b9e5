// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings_record.h"

namespace dovrel {

namespace {

// The number values, in the order they are written.
using NumberField = std::optional<int32_t> Settings::*;
// Ties a stored name to the member that holds it, so that loading and saving walk the same table
// and cannot disagree on a name.
struct NumberName {
  const char16_t* name;
  NumberField field;
};

// The row order is the order of writing. A new number needs a member in Settings and a row here,
// and is then both loaded and saved.
constexpr NumberName kFrontNumbers[] = {
    {u"FontSize", &Settings::fontSize}, {u"FontAsciiBase", &Settings::fontAsciiBase},
    {u"LastPosition", &Settings::lastPosition}, {u"Flags", &Settings::flags}, {u"Lesson", &Settings::lesson},
    {u"HidePoints", &Settings::hidePoints}, {u"NightMode", &Settings::nightMode},
    {u"CopyWithSource", &Settings::copyWithSource}, {u"Theme", &Settings::theme},
    {u"Nightfall", &Settings::nightfall}, {u"NightfallPlace", &Settings::nightfallPlace},
    {u"NightfallLatitude", &Settings::nightfallLatitude}, {u"NightfallLongitude", &Settings::nightfallLongitude},
    {u"NightfallTimeZone", &Settings::nightfallTimeZone}, {u"NightfallHour", &Settings::nightfallHour},
    {u"PageMargin", &Settings::pageMargin}, {u"ColumnWidth", &Settings::columnWidth},
    {u"LineSpacing", &Settings::lineSpacing}, {u"WindowLeft", &Settings::windowLeft},
    {u"WindowTop", &Settings::windowTop}, {u"WindowWidth", &Settings::windowWidth},
    {u"WindowHeight", &Settings::windowHeight}, {u"WindowMaximized", &Settings::windowMaximized},
};

}  // namespace

// Values that the store lacks stay empty, so the caller can tell a missing number from a stored 0.
// The studied record is not filled here.
Settings LoadSettings(const SettingsStore& store) {
  Settings s;
  s.programPath = store.Text(u"Program Path");
  s.searchString = store.Bytes(u"SearchString");
  s.fontName = store.Text(u"FontName");
  // The store keeps unsigned numbers: -1 is saved as 4294967295 and the cast turns it back into
  // -1.
  for (const NumberName& n : kFrontNumbers)
    if (std::optional<uint32_t> v = store.Number(n.name)) s.*n.field = static_cast<int32_t>(*v);
  s.bookmarks = store.Bytes(u"Bookmarks");
  return s;
}

// An empty field makes no call on the store, so this never removes a value.
void SaveSettings(const Settings& s, SettingsStore& store) {
  if (s.searchString) store.SetBytes(u"SearchString", *s.searchString);
  if (s.fontName) store.SetText(u"FontName", *s.fontName);
  for (const NumberName& n : kFrontNumbers)
    if (const std::optional<int32_t>& v = s.*n.field) store.SetNumber(n.name, static_cast<uint32_t>(*v));
  // The name comes with the record because it differs from year to year.
  if (s.studied) store.SetText(s.studied->name, s.studied->text);
  if (s.bookmarks) store.SetBytes(u"Bookmarks", *s.bookmarks);
}

}  // namespace dovrel
