// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/printed_lessons.h"

#include <optional>
#include <utility>

#include "shell/lesson_title.h"
#include "store/packed_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/printed_page.h"

namespace dovrel {

namespace {

// What a lesson's title names: the whole document, or its pages in a booklet's outline.
enum class TitleOf { kDocument, kOutlineEntry };

// Lays the lesson out in a view of its own on the output's page surface, then paints and emits one
// page after another. The view on screen is not touched. Pages already emitted stay in the output
// if a later one fails.
std::optional<int> PrintLesson(PagedOutput& output, uint16_t lesson, const FontDescription& font, bool hidePoints,
                               TitleOf title) {
  int width = 0, height = 0;
  Surface* surface = output.PageSurface(&width, &height);
  // A page no taller than the number's band would leave the text a height of zero or less.
  if (!surface || height <= kPageNumberBand) return std::nullopt;
  LessonText text(LoadPackedText(lesson, nullptr));
  if (!text) return std::nullopt;
  // Taken now, because the text is moved into the view below.
  std::u16string name = LessonTitle(text, hidePoints);
  PixelRect rect{0, 0, width, height - kPageNumberBand};
  ArticleViewOwner view = CreateArticleView(surface, &rect, font, 100);
  int added = 0;
  // Comes before the text is loaded, so that the layout is made with or without the points from
  // the start.
  if (view) SetViewHidePoints(view.get(), hidePoints);
  if (view && LoadViewText(view.get(), std::move(text)) == LayoutResult::kDone) {
    if (title == TitleOf::kDocument) output.SetTitle(name);
    else output.AddOutlineEntry(name);
    // start is the first row of the next page. With 100 rows and 40 to a page it goes 0, 40, 80,
    // 100, which makes three pages. The number painted counts from the pages the whole output has,
    // so it runs on across lessons.
    for (int start = 0; start < view->rowCount; ++added) {
      const std::optional<int> next = PaintPrintedPage(view.get(), start, output.PagesEmitted() + 1);
      if (!next) break;
      start = *next;
      output.EmitPage();
    }
  }
  // Covers a view that was not made, a text that was not laid out and a first page that was not
  // painted.
  if (added == 0) return std::nullopt;
  return added;
}

}  // namespace

std::optional<int> PrintLessonPages(PagedOutput& output, uint16_t lesson, const FontDescription& font,
                                    bool hidePoints) {
  return PrintLesson(output, lesson, font, hidePoints, TitleOf::kDocument);
}

std::optional<int> PrintLessons(PagedOutput& output, uint16_t first, uint16_t last, const FontDescription& font,
                                bool hidePoints) {
  // A single lesson gives the document its own title and gets no outline entry.
  if (first == last) {
    if (!PrintLessonPages(output, first, font, hidePoints)) return std::nullopt;
    return output.PagesEmitted();
  }
  output.SetTitle(BookletTitle(first, last));
  // The counter is an int because a uint16_t would wrap at 65535 and never pass such a last.
  for (int lesson = first; lesson <= last; ++lesson)
    if (!PrintLesson(output, static_cast<uint16_t>(lesson), font, hidePoints, TitleOf::kOutlineEntry))
      return std::nullopt;
  return output.PagesEmitted();
}

}  // namespace dovrel
