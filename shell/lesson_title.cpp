// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lesson_title.h"

#include <string>

#include "view/reading_text.h"

namespace dovrel {

std::u16string LessonTitle(const uint8_t* text, bool hidePoints) {
  std::u32string title = LessonHeading(text, 0, !hidePoints);
  return std::u16string(title.begin(), title.end());  // the lessons' characters lie in the BMP
}

std::u16string BookletTitle(int first, int last) {
  std::string text = "Lessons " + std::to_string(first) + "-" + std::to_string(last);
  return std::u16string(text.begin(), text.end());
}

}  // namespace dovrel
