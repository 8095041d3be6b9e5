// SPDX-License-Identifier: GPL-3.0-or-later
// The index compiler on any UTF-8: a refusal names a place; what compiles
// ends in its end marker and prints back as the same source bytes again.
#include <string>
#include <vector>

#include "check.h"
#include "tools/authoring/index_compiler.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string source(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> index;
  SourceError error;
  if (!CompileIndexSource(source, &index, &error)) {
    FUZZ_CHECK(error.line >= 1 && error.column >= 1 && !error.message.empty());
    return 0;
  }
  std::string printed, reason;
  FUZZ_CHECK(PrintIndexData(index.data(), index.size(), &printed, &reason));
  std::vector<uint8_t> again;
  FUZZ_CHECK(CompileIndexSource(printed, &again, &error));
  FUZZ_CHECK(again == index);
  return 0;
}
