// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file parser on any text: what it keeps, written out and read
// again, is the very same data, and a second write is byte for byte the first.
#include <string>
#include <vector>

#include "check.h"
#include "platform/registry_format.h"

using namespace dovrel;

namespace {

bool Same(const RegistryData& a, const RegistryData& b) {
  if (a.keys.size() != b.keys.size()) return false;
  for (size_t k = 0; k < a.keys.size(); ++k) {
    const RegistryKeyData& x = a.keys[k];
    const RegistryKeyData& y = b.keys[k];
    if (x.path != y.path || x.values.size() != y.values.size()) return false;
    for (size_t v = 0; v < x.values.size(); ++v)
      if (x.values[v].name != y.values[v].name || x.values[v].type != y.values[v].type ||
          x.values[v].data != y.values[v].data)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  RegistryData parsed;
  std::vector<SkippedLine> skipped;
  std::string reason;
  if (!ParseRegistryText(text, &parsed, &skipped, &reason)) {
    FUZZ_CHECK(!reason.empty());
    return 0;
  }
  std::string written = FormatRegistryText(parsed);
  RegistryData again;
  std::vector<SkippedLine> skippedAgain;
  FUZZ_CHECK(ParseRegistryText(written, &again, &skippedAgain, &reason));
  FUZZ_CHECK(skippedAgain.empty());
  FUZZ_CHECK(Same(parsed, again));
  FUZZ_CHECK(FormatRegistryText(again) == written);
  return 0;
}
