// Unpacking lesson-sized texts with our unpacker, side by side with zlib's
// inflate of the same texts. Both report MB/s of unpacked text.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <vector>

#include "store/packed_text.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/sample_text.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 245 texts from 1.5 to 8.6 KB, as the lesson cycle has them.
const std::vector<Bytes>& Lessons() {
  static const std::vector<Bytes> lessons = [] {
    std::vector<Bytes> v;
    for (uint32_t i = 0; i < 245; ++i) v.push_back(SampleLessonText(i + 1, 1500 + (i * 2909) % 7150));
    return v;
  }();
  return lessons;
}

size_t TotalSize() {
  size_t n = 0;
  for (const Bytes& t : Lessons()) n += t.size();
  return n;
}

void BM_UnCompress(benchmark::State& state) {
  std::vector<Bytes> packed;
  size_t packedSize = 0;
  for (const Bytes& t : Lessons()) {
    packed.push_back(PackResource(t.data(), t.size()));
    packedSize += packed.back().size();
  }
  for (auto _ : state) {
    for (const Bytes& r : packed) {
      uint8_t* text = OpenPackedResource(r.data(), static_cast<uint32_t>(r.size()), nullptr);
      benchmark::DoNotOptimize(text);
      std::free(text);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize()));
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
  state.counters["text_bytes"] = static_cast<double>(TotalSize());
}

void BM_Inflate(benchmark::State& state) {
  std::vector<Bytes> packed;
  size_t packedSize = 0;
  for (const Bytes& t : Lessons()) {
    uLongf length = compressBound(t.size());
    Bytes z(length);
    compress2(z.data(), &length, t.data(), t.size(), Z_DEFAULT_COMPRESSION);
    z.resize(length);
    packedSize += length;
    packed.push_back(std::move(z));
  }
  for (auto _ : state) {
    for (size_t i = 0; i < packed.size(); ++i) {
      // A fresh buffer per text, as the store hands out.
      uLongf length = Lessons()[i].size();
      auto* text = static_cast<uint8_t*>(std::malloc(length + 5));
      int rc = uncompress(text, &length, packed[i].data(), packed[i].size());
      benchmark::DoNotOptimize(rc);
      std::free(text);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize()));
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
  state.counters["text_bytes"] = static_cast<double>(TotalSize());
}

void BM_PackAllLessons(benchmark::State& state) {
  for (auto _ : state)
    for (const Bytes& t : Lessons()) benchmark::DoNotOptimize(PackResource(t.data(), t.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize()));
}

}  // namespace

BENCHMARK(BM_UnCompress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inflate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackAllLessons)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
