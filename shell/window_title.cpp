#include "shell/window_title.h"

#include "view/article_view.h"
#include "view/reading_text.h"
#include "view/title_band.h"

namespace {

constexpr char16_t kProgramName[] = u"Dovrel";
constexpr char16_t kSeparator[] = u" - ";

// The lessons' letters and marks all lie in the Basic Multilingual Plane.
std::u16string Utf16(const std::u32string& text) { return std::u16string(text.begin(), text.end()); }

// The heading's letters, blanks at either end left off.
std::u16string HeadingText(const HeadingDescriptor& heading) {
  std::u32string text;
  if (!heading.length ||
      !AppendRecordReadingText(heading.text, static_cast<size_t>(heading.length),
                               (heading.style & kStyleRightToLeft) != 0, false, &text))
    return {};
  size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  return Utf16(text.substr(first, text.find_last_not_of(U' ') - first + 1));
}

}  // namespace

std::u16string WindowTitle(const uint8_t* lessonText) {
  HeadingDescriptor headings[2];
  FindHeadings(lessonText, &headings[0], &headings[1]);
  std::u16string title;
  for (const HeadingDescriptor& h : headings) {
    std::u16string part = HeadingText(h);
    if (!part.empty()) title += part + kSeparator;
  }
  return title + kProgramName;
}
