#include "search/find_in_text.h"

#include <cstring>

#include "platform/heap.h"
#include "search/matcher.h"

namespace {

// One paragraph record: where it starts and the 0 that closes its text.
struct ParagraphSpan {
  ParagraphSpan* next;
  const uint8_t* recordStart;
  const uint8_t* textEnd;
};

void ReleaseSpans(ParagraphSpan* span) {
  while (span) {
    ParagraphSpan* next = span->next;
    ReleaseBlock(span);
    span = next;
  }
}

// The records in order; false when a node could not be had (the nodes
// made so far are released).
bool BuildSpans(const uint8_t* text, ParagraphSpan** first) {
  *first = nullptr;
  ParagraphSpan** tail = first;
  for (const uint8_t* record = text; *record;) {
    const uint8_t* end = record + 2 + std::strlen(reinterpret_cast<const char*>(record + 2));
    auto* span = static_cast<ParagraphSpan*>(AllocateOrAbort(sizeof(ParagraphSpan)));
    if (!span) {
      ReleaseSpans(*first);
      *first = nullptr;
      return false;
    }
    *span = ParagraphSpan{nullptr, record, end};
    *tail = span;
    tail = &span->next;
    record = end + 1;
  }
  return true;
}

}  // namespace

uint16_t FindInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset, int* length,
                          bool* failed) {
  if (failed) *failed = false;
  ParagraphSpan* spans = nullptr;
  if (!BuildSpans(text, &spans)) {
    if (failed) *failed = true;
    return 0;
  }
  int patternLength = static_cast<int>(std::strlen(reinterpret_cast<const char*>(pattern)));
  const uint8_t* anchor = nullptr;
  int found = 0;
  for (const ParagraphSpan* span = spans; span && !anchor; span = span->next) {
    if (span->textEnd - text < startOffset) continue;
    // A start on the record's second byte, just below a hit at its text's
    // first byte, leaves nothing of this record to search.
    const uint8_t* begin = span->recordStart + 2;
    const uint8_t* from = startOffset >= begin - 1 - text ? text + startOffset : span->textEnd - 1;
    anchor = MatchBackward(begin, pattern, patternLength, from, &found);
  }
  ReleaseSpans(spans);
  if (!anchor) return 0;
  *length = found;
  return static_cast<uint16_t>(anchor - text);
}
