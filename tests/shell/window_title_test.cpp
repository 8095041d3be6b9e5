// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's title names the lesson and the days it falls on.
#include <gtest/gtest.h>

#include <string>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/window_title.h"
#include "store/packed_text.h"
#include "view/lesson_text.h"

namespace dovrel {

namespace {

std::string Utf8Title(uint16_t lesson, std::u16string_view note = {}) {
  int error = 0;
  LessonText text(LoadPackedText(lesson, &error));
  std::u16string title = WindowTitle(text, note);
  std::string out;
  for (char16_t c : title) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TEST(WindowTitle, TheLessonsHeadingAndDaysThenTheName) {
  const ResourceTable* previous = SetResourceTable(BuiltInResources());
  const struct {
    uint16_t lesson;
    const char* title;
  } cases[] = {
      {1, "שעור א': על הסבלנות - א'-ג' בתשרי - Dovrel"},
      {63, "שעור ס\"ג: על השפה - ו'-ח' בטבת - Dovrel"},
      {132, "שעור קל\"ב: על הסבלנות - ט\"ו-י\"ח בניסן - Dovrel"},
      {245, "שעור רמ\"ה: על המנוחה - כ\"ט באלול - Dovrel"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Title(c.lesson), c.title) << c.lesson;
  EXPECT_EQ(Utf8Title(63, u" (from nightfall)"), "שעור ס\"ג: על השפה - ו'-ח' בטבת (from nightfall) - Dovrel");
  SetResourceTable(previous);
}

TEST(WindowTitle, WithoutHeadingsTheNameAlone) {
  EXPECT_EQ(WindowTitle(nullptr), u"Dovrel");
  EXPECT_EQ(WindowTitle(nullptr, u" (from nightfall)"), u"Dovrel");
  const uint8_t plain[] = {0x11, 0, 'a', 'b', 0, 0, 0, 0};  // a body paragraph only
  EXPECT_EQ(WindowTitle(plain), u"Dovrel");
}

}  // namespace

}  // namespace dovrel
