#include "shell/lesson_title.h"

#include <cstdlib>
#include <string>

#include "textcode/display_text.h"
#include "view/draw_run.h"
#include "view/title_band.h"

std::u16string LessonTitle(const uint8_t* text, bool hidePoints) {
  HeadingDescriptor first, second;
  FindHeadings(text, &first, &second);
  if (first.length <= 0) return {};
  const uint8_t* codes = first.text;
  int length = first.length;
  bool rightToLeft = first.style & kStyleRightToLeft;
  if (hidePoints && rightToLeft) codes = PlainRun(codes, &length);
  int extra = 0;
  int fontBase = rightToLeft ? kFontBaseUnicode : kFontBaseLatin;
  char16_t* units = ToDisplayText(codes, length, fontBase, true, nullptr, &extra);
  if (!units) return {};
  std::u16string title(units, static_cast<size_t>(length + extra));
  std::free(units);
  return title;
}

std::u16string BookletTitle(int first, int last) {
  std::string text = "Lessons " + std::to_string(first) + "-" + std::to_string(last);
  return std::u16string(text.begin(), text.end());
}
