#pragma once
#include <cstdint>
#include <string>

// The main window's title for a lesson: its heading and the days it falls
// on (its first and second headings, letters without points), then the
// program's name: "<lesson> - <days> - Dovrel". A lesson without headings,
// or none, gives the name alone.
std::u16string WindowTitle(const uint8_t* lessonText);
