// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "platform/paged_output.h"
#include "state/app_state.h"

namespace dovrel {

// Lessons onto the pages of a printer or a PDF file: each laid out at the
// page's width by the view's own layout and painter, numbered on across
// lessons.

// Adds the lesson's pages after those the output has, the lesson's title
// the document's. The pages it added; none when the lesson cannot be loaded
// or laid out (nothing printed then).
std::optional<int> PrintLessonPages(PagedOutput& output, uint16_t lesson, const FontDescription& font, bool hidePoints);

// Lessons first..last one after the other: the output's pages; none when a
// lesson cannot be printed. A booklet of several is titled "Lessons N-M",
// with an outline entry of each lesson's title at its first page.
std::optional<int> PrintLessons(PagedOutput& output, uint16_t first, uint16_t last, const FontDescription& font, bool hidePoints);

}  // namespace dovrel
