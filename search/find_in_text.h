#pragma once
#include <cstdint>

// The search string in one lesson text: every paragraph record (separators
// too), from the one holding `startOffset` downwards in it (nothing of it from its
// second byte), then each later
// record whole from its last byte. The anchor's offset (the byte that
// matched the pattern's last byte), or 0 when nothing matches; `length` is
// written only on a match, and the match covers anchor - length + 1 up to
// the anchor. `failed` (may be none) is set when memory ran out: the
// program's out-of-memory handler has then already run.
uint16_t FindInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset, int* length,
                          bool* failed);
