// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace dovrel {

// Every value the reader keeps in its settings key between runs, as stored:
// none where it is not there (or not to be written). Holding a value to its
// range and its defaults are the app's business.
struct Settings {
  std::optional<std::u16string> programPath;                 // Program Path
  std::optional<std::vector<uint8_t>> searchString;           // SearchString: internal code and its 0
  std::optional<std::u16string> fontName;                    // FontName
  std::optional<int32_t> fontSize, fontAsciiBase;             // FontSize, FontAsciiBase
  std::optional<int32_t> lastPosition, flags, lesson;         // LastPosition, Flags, Lesson
  std::optional<int32_t> hidePoints, nightMode, copyWithSource, theme;
  std::optional<int32_t> nightfall, nightfallPlace, nightfallLatitude, nightfallLongitude, nightfallTimeZone,
      nightfallHour;
  std::optional<int32_t> pageMargin, columnWidth, lineSpacing;
  std::optional<int32_t> windowLeft, windowTop, windowWidth, windowHeight, windowMaximized;
  // The studied lessons of one year: its value's name and text (studied_record.h).
  struct Studied {
    std::u16string name;
    std::u16string text;
  };
  std::optional<Studied> studied;  // written only; read by year
  std::optional<std::vector<uint8_t>> bookmarks;  // Bookmarks: 16-bit lesson numbers ending in 0
};

// Every field from the store.
Settings LoadSettings(const SettingsStore& store);
// The fields that hold a value, in the order the file has always had them
// (Program Path is written at start, so it is not among them).
void SaveSettings(const Settings& settings, SettingsStore& store);

}  // namespace dovrel
