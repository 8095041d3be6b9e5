// SPDX-License-Identifier: GPL-3.0-or-later
// One search pass through the whole built-in cycle that finds nothing (every
// lesson unpacked and searched, as Search Again does), side by side with
// unpacking the cycle alone. The pass should cost at most twice the unpacking.
#include <benchmark/benchmark.h>


#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "search/find_in_text.h"
#include "state/app_state.h"
#include "store/packed_text.h"

namespace dovrel {

namespace {

// Four qofs, nowhere in the cycle: the search reads every text to its end.
const uint8_t kNowhere[] = "xxxx";

void BM_UnpackCycle(benchmark::State& state) {
  SetResourceTable(BuiltInResources());
  for (auto _ : state) {
    for (int n = 1; n <= kLessonCount; ++n) {
      std::vector<uint8_t> text = LoadPackedText(n, nullptr);
      benchmark::DoNotOptimize(text.data());
    }
  }
}

void BM_SearchCycleFindingNothing(benchmark::State& state) {
  SetResourceTable(BuiltInResources());
  for (auto _ : state) {
    for (int n = 1; n <= kLessonCount; ++n) {
      std::vector<uint8_t> text = LoadPackedText(n, nullptr);
      benchmark::DoNotOptimize(FindInLessonText(text.data(), kNowhere, 0));
    }
  }
}

}  // namespace

BENCHMARK(BM_UnpackCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCycleFindingNothing)->Unit(benchmark::kMillisecond);
}  // namespace dovrel

BENCHMARK_MAIN();
