// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/lesson_text_check.h"

#include <algorithm>
#include <utility>

#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/paragraph_words.h"

namespace dovrel {

namespace {

// Checks raw bytes against the lesson layout, cheapest tests first, and gives the reason for the
// first one that fails. Size and record closure come before any look at the first paragraph, and
// the last step prints the records as source just to learn whether each code has a source form.
bool Refuse(std::string* reason, std::string why) {
  *reason = std::move(why);
  return false;
}

}  // namespace

bool CheckLessonText(const uint8_t* bytes, size_t size, std::string* reason) {
  if (size == 0) return Refuse(reason, "it is empty");
  if (size > kMaxPackedText) return Refuse(reason, "it is longer than a lesson can be");
  size_t length = MeasureLessonText(bytes, size);
  if (length < size && bytes[length] != 0)
    return Refuse(reason, "the record at byte " + std::to_string(length) + " has no closing 0");
  if (length == 0) return Refuse(reason, "it opens with the end mark (an empty lesson)");
  const uint8_t* after = std::find_if(bytes + length, bytes + size, [](uint8_t b) { return b != 0; });
  if (after != bytes + size)
    return Refuse(reason, "byte " + std::to_string(after - bytes) + " follows the end mark at byte " +
                              std::to_string(length));
  // A nonzero length means at least one closed record, so bytes 0 to 2 exist.
  if (!IsSeparatorStyle(bytes[0]) && bytes[2] == 0) return Refuse(reason, "the first paragraph has no text");
  std::string source;
  return PrintLessonText(bytes, length, &source, reason);
}

}  // namespace dovrel
