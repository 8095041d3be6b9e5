// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacking the real cycle (the 245 built-in lesson resources) with our
// unpacker, side by side with zlib's inflate of the same texts; and packing
// them again.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <vector>

#include "bench/largest_lesson.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

using Bytes = std::vector<uint8_t>;

// The three vectors run in step: the same index is the same lesson in each. A lesson that cannot
// be unpacked is left out of all three, so their length tells whether the cycle is whole.
struct Cycle {
  std::vector<const ResourceEntry*> resources;
  std::vector<Bytes> texts;     // unpacked, with the text's own end
  std::vector<Bytes> deflated;  // the same texts by zlib
  size_t packedBytes = 0, deflatedBytes = 0, textBytes = 0;
};

// Built once, at the first call, and kept for the process, so that finding, unpacking and
// deflating the texts stays outside the timed loops of both benchmarks.
const Cycle& RealCycle() {
  static const Cycle cycle = [] {
    Cycle c;
    SetResourceTable(BuiltInResources());
    for (int n = 1; n <= kLessonCount; ++n) {
      const ResourceEntry* entry = FindResource(kResourceRawData, static_cast<uint16_t>(n + kResourceIdOffset));
      Bytes text = entry ? OpenPackedResource(entry->bytes, entry->size, nullptr) : Bytes();
      if (text.empty()) continue;
      c.resources.push_back(entry);
      // The copy stops one byte past the text's size, so zlib deflates exactly these bytes and
      // none that the unpacked buffer may hold after them.
      c.texts.emplace_back(text.begin(), text.begin() + TextSize(text.data()) + 1);
      const Bytes& t = c.texts.back();
      // compress2 takes the room available in length and replaces it with the bytes written. The
      // buffer therefore starts at zlib's worst case and is cut down afterwards.
      uLongf length = compressBound(t.size());
      Bytes z(length);
      compress2(z.data(), &length, t.data(), t.size(), Z_DEFAULT_COMPRESSION);
      z.resize(length);
      c.packedBytes += entry->size;
      c.deflatedBytes += length;
      c.textBytes += t.size();
      c.deflated.push_back(std::move(z));
    }
    return c;
  }();
  return cycle;
}

// Each iteration unpacks the cycle, then inflates it; the ratio is of the totals.
void BM_UnpackCycleVsInflate(benchmark::State& state) {
  const Cycle& cycle = RealCycle();
  // RealCycle skips lessons it cannot unpack. Without this check the times would be those of a
  // smaller cycle and could not be compared between runs.
  if (cycle.resources.size() != kLessonCount) {
    state.SkipWithError("the built-in cycle is not whole");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double ours = 0, zlib = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    // Each text is unpacked into a buffer of its own and freed within the loop, so allocation
    // counts towards our time as it does towards zlib's below.
    for (const ResourceEntry* r : cycle.resources) {
      Bytes text = OpenPackedResource(r->bytes, r->size, nullptr);
      benchmark::DoNotOptimize(text.data());
    }
    auto middle = Clock::now();
    for (size_t i = 0; i < cycle.deflated.size(); ++i) {
      // A fresh buffer per text, as the store hands out.
      uLongf length = cycle.texts[i].size();
      // length holds the exact text size as the room uncompress may use, and is overwritten with
      // the size produced, so it must be set anew for each text.
      Bytes text(length + 5);
      benchmark::DoNotOptimize(uncompress(text.data(), &length, cycle.deflated[i].data(), cycle.deflated[i].size()));
    }
    auto end = Clock::now();
    ours += std::chrono::duration<double>(middle - start).count();
    zlib += std::chrono::duration<double>(end - middle).count();
    // Only our unpacking is reported as the iteration's time; zlib's share shows in the counters
    // alone.
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  double n = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * cycle.textBytes));
  state.counters["ours_us"] = 1e6 * ours / n;
  state.counters["inflate_us"] = 1e6 * zlib / n;
  // Below 1 our unpacker is the faster: 2 ms against 4 ms gives 0.5.
  state.counters["ratio"] = ours / zlib;
  state.counters["packed_bytes"] = static_cast<double>(cycle.packedBytes);
  state.counters["deflated_bytes"] = static_cast<double>(cycle.deflatedBytes);
  state.counters["text_bytes"] = static_cast<double>(cycle.textBytes);
}

void BM_PackCycle(benchmark::State& state) {
  const Cycle& cycle = RealCycle();
  for (auto _ : state)
    for (const Bytes& t : cycle.texts) benchmark::DoNotOptimize(PackResource(t.data(), t.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * cycle.textBytes));
}

}  // namespace

// UseManualTime makes the library take the time given to SetIterationTime; otherwise the inflate
// half would be counted too.
BENCHMARK(BM_UnpackCycleVsInflate)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackCycle)->Unit(benchmark::kMillisecond);
}  // namespace dovrel

BENCHMARK_MAIN();
