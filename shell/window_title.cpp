// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_title.h"

#include "state/product_names.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

constexpr char16_t kSeparator[] = u" - ";

// The heading's letters, blanks at either end left off. The lessons' letters
// and marks all lie in the Basic Multilingual Plane.
std::u16string Trimmed(const std::u32string& text) {
  size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  size_t last = text.find_last_not_of(U' ');
  return std::u16string(text.begin() + first, text.begin() + last + 1);
}

}  // namespace

std::u16string WindowTitle(const uint8_t* lessonText, std::u16string_view daysNote) {
  std::u16string title;
  if (lessonText)
    for (int which : {0, 1})
      if (std::u16string part = Trimmed(LessonHeading(lessonText, which, false)); !part.empty())
        title += (title.empty() ? u"" : kSeparator) + part;
  if (title.empty()) return kProgramName;
  return title + std::u16string(daysNote) + kSeparator + kProgramName;
}

}  // namespace dovrel
