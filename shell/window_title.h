// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace dovrel {

// The main window's title for a lesson: its heading and the days it falls
// on (its first and second headings, letters without points), then the
// program's name: "<lesson> - <days> - Dovrel". A note (the day begun at
// nightfall) follows the days. A lesson without headings, or none, gives
// the name alone.
std::u16string WindowTitle(const uint8_t* lessonText, std::u16string_view daysNote = {});

}  // namespace dovrel
