// SPDX-License-Identifier: GPL-3.0-or-later
// A run that stores every kind of value leaves the file byte for byte as the
// committed copy: the store's types, order and layout are the file format.
#include <fstream>
#include <sstream>

#include "shell/settings.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/fixed_local_date.h"

namespace dovrel {

namespace {

std::string Golden() {
  std::ifstream in(DOVREL_SOURCE_DIR "/tests/settings/golden/every_value.reg", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program's own path differs from one build to the next.
std::string WithoutProgramPath(std::string text) {
  const std::string name = "\"Program Path\"=";
  size_t at = text.find(name);
  if (at == std::string::npos) return text;
  size_t end = text.find('\n', at);
  return text.replace(at + name.size(), end - at - name.size(), "<program>");
}

using GoldenFile = SettingsTest;

TEST_F(GoldenFile, EveryValueIsWrittenAsBefore) {
  PinLocalDate({2024, 10, 3});
  file_.text = "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\software\\Quenmarsh]\n\"FullScreen\"=dword:00000001\n\n" +
               SettingsText({"\"Unknown\"=\"kept\"", "\"Studied5785\"=\"" + std::string(61, '0') + "8;20241006\""});
  Load();
  const char16_t face[] = u"Frank Ruhl";
  std::copy(std::begin(face), std::end(face), app_.font.faceName);
  app_.font.size = 14;
  app_.font.fontBase = 1488;
  app_.flags = 0x2d;
  app_.currentLesson = 42;
  const char search[] = "\xe0\xe1";
  std::copy(std::begin(search), std::end(search), app_.searchString);
  app_.hidePoints = 1;
  app_.nightMode = 0;
  app_.copyWithSource = 1;
  app_.theme = 2;
  app_.pageMargin = 120;
  app_.columnWidth = 60;
  app_.lineSpacing = 150;
  app_.window = WindowPlacement{-8, 20, 800, 600, 1};
  app_.dayStart = DayStart{1, 1, 317680, 352137, 120, 19};
  app_.bookmarks = {3, 200};
  app_.studied.studiedOn[0] = app_.studied.studiedOn[245 - 1];
  app_.studied.kept = 1;
  ASSERT_EQ(Save(), 1);
  ASSERT_TRUE(file_.text);
  EXPECT_EQ(WithoutProgramPath(*file_.text), Golden());
}

}  // namespace

}  // namespace dovrel
