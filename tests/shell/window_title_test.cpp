// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's title names the lesson and the days it falls on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/window_title.h"
#include "store/packed_text.h"
#include "view/lesson_text.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

// Checks the window title made of a lesson's heading and days, an optional note and the program's
// name. The helper loads a packed lesson from the resource table in force, so a test installs the
// built-in table before calling it and puts the previous one back at its end. The UTF-16 title
// becomes UTF-8 for comparison with the Hebrew literals, in one or two bytes a character, which is
// enough below U+0800.
std::string Utf8Title(uint16_t lesson, std::u16string_view note = {}) {
  int error = 0;
  LessonText text(LoadPackedText(lesson, &error));
  std::u16string title = WindowTitle(text, note);
  std::string out;
  for (char16_t c : title) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // For example U+05D0 gives 0xC0 | 0x17 = 0xD7, then 0x80 | 0x10 = 0x90.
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

// The title reads the headings alone: a code no source text gives, later in
// the lesson, leaves it whole.
TEST(WindowTitle, AFaultAfterTheHeadingsKeepsThem) {
  const ResourceTable* previous = SetResourceTable(BuiltInResources());
  int error = 0;
  LessonText text(LoadPackedText(63, &error));
  const uint8_t* bytes = text;
  ASSERT_TRUE(bytes);
  // A record is two bytes and a text closed by a 0, so the next begins at the text's length plus
  // 3.
  auto recordEnd = [&](size_t at) { return at + std::strlen(reinterpret_cast<const char*>(bytes + at + 2)) + 3; };
  size_t size = 0, third = 0;
  // Stops at the 0 found where a record would begin. size is then the offset of that 0, so the
  // copy below takes size + 1 bytes.
  for (int record = 0; bytes[size]; ++record, size = recordEnd(size))
    if (record == 3) third = size;
  ASSERT_GT(third, 0u);
  std::vector<uint8_t> damaged(bytes, bytes + size + 1);
  // The byte replaced must belong to the text: overwriting a closing 0 would move the end of the
  // record.
  ASSERT_NE(damaged[third + 2], 0);
  damaged[third + 2] = 0x01;
  std::u32string reading;
  // Shows that the damage counts: reading the whole lesson fails on it.
  EXPECT_FALSE(LessonReadingText(damaged.data(), true, &reading));
  EXPECT_EQ(WindowTitle(damaged.data()), WindowTitle(text));
  // Rules out two titles that agree merely because neither has a heading.
  EXPECT_NE(WindowTitle(text), u"Dovrel");
  SetResourceTable(previous);
}

TEST(WindowTitle, WithoutHeadingsTheNameAlone) {
  EXPECT_EQ(WindowTitle(nullptr), u"Dovrel");
  // The note does not stand without the days it follows.
  EXPECT_EQ(WindowTitle(nullptr, u" (from nightfall)"), u"Dovrel");
  const uint8_t plain[] = {0x11, 0, 'a', 'b', 0, 0, 0, 0};  // a body paragraph only
  EXPECT_EQ(WindowTitle(plain), u"Dovrel");
}

}  // namespace

}  // namespace dovrel
