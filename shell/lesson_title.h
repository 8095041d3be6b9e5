// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace dovrel {

// A lesson's title as a document names it: its first heading in Unicode,
// in reading order, without its points under Hide Points. Empty for a text
// without a first heading.
std::u16string LessonTitle(const uint8_t* text, bool hidePoints);

// A booklet's title: "Lessons N-M".
std::u16string BookletTitle(int first, int last);

}  // namespace dovrel
