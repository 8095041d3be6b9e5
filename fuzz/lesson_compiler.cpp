// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson compiler on any UTF-8: a refusal names a place in the source;
// what compiles prints back as source that compiles to the same bytes.
#include <string>
#include <vector>

#include "check.h"
#include "tools/authoring/lesson_compiler.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string source(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> text;
  SourceError error;
  if (!CompileLessonSource(source, &text, &error)) {
    FUZZ_CHECK(error.line >= 1 && error.column >= 1 && !error.message.empty());
    return 0;
  }
  FUZZ_CHECK(!text.empty() && text.back() == 0);
  FUZZ_CHECK(MeasureLessonText(text.data(), text.size()) == text.size());
  std::string printed, reason;
  FUZZ_CHECK(PrintLessonText(text.data(), text.size(), &printed, &reason));
  std::vector<uint8_t> again;
  FUZZ_CHECK(CompileLessonSource(printed, &again, &error));
  FUZZ_CHECK(again == text);
  return 0;
}
