// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's search from the shell, side by side with ripgrep over the
// cycle's exported text (each lesson as `dovrel-tool lesson` prints it, its
// points between the letters), whole processes in turn: a word found
// nowhere and one found thousands of times. Then the same hit walk in a
// cycle ten times larger, against the real one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/largest_lesson.h"
#include "bench/whole_process.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "search/find_in_text.h"
#include "search/search_field.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/packed_text_length.h"
#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char kNowhere[] = "אבגד";  // no lesson holds it
const char kThousands[] = "של";  // nearly 4,000 hits

const fs::path& Folder() {
  static const fs::path folder = [] {
    char pattern[] = "/tmp/dovrel-bench-search-XXXXXX";
    return fs::path(mkdtemp(pattern));
  }();
  return folder;
}

// The cycle's exported text, one file.
const fs::path& ExportedCycle() {
  static const fs::path file = [] {
    SetResourceTable(BuiltInResources());
    std::string all;
    for (int n = 1; n <= kLessonCount; ++n) {
      std::vector<uint8_t> text = LoadPackedText(n, nullptr);
      std::string source = "# Lesson " + std::to_string(n) + "\n", error;
      if (!text.empty()) PrintLessonText(text.data(), PackedTextLength(n), &source, &error);
      all += source;
    }
    fs::path path = Folder() / "cycle.txt";
    std::ofstream(path, std::ios::binary) << all;
    return path;
  }();
  return file;
}

// ripgrep's pattern for a word: any points and accents between its letters.
std::string PointedPattern(const std::string& word) {
  std::string pattern;
  for (size_t i = 0; i < word.size(); i += 2) {  // two-byte Hebrew letters
    if (i) pattern += "[\\x{0591}-\\x{05C7}]*";
    pattern += word.substr(i, 2);
  }
  return pattern;
}

size_t LineCount(const fs::path& file) {
  std::ifstream in(file);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// Each iteration runs the companion's search, then ripgrep printing each
// hit; the ratio is the median of each pair's ratio. Both hit counts are
// printed, and must agree.
void SearchVsRipgrep(benchmark::State& state, const char* word) {
  const std::vector<std::string> ours{DOVREL_TOOL, "search", word};
  const std::vector<std::string> peer{"rg", "--only-matching", "--byte-offset", PointedPattern(word),
                                      ExportedCycle().string()};
  const std::string oursOut = (Folder() / "ours.out").string(), peerOut = (Folder() / "peer.out").string();
  std::vector<double> a, b, ratio;
  for (auto _ : state) {
    ProcessRun x = RunProcess(ours, oursOut);
    ProcessRun y = RunProcess(peer, peerOut);
    if (x.status < 0 || x.status > 1 || y.status < 0 || y.status > 1) {
      state.SkipWithError(y.status < 0 ? "ripgrep did not run (scripts/install-deps installs it)" : "a search failed");
      return;
    }
    state.SetIterationTime(x.seconds);
    a.push_back(x.seconds);
    b.push_back(y.seconds);
    ratio.push_back(x.seconds / y.seconds);
  }
  state.counters["ours_ms"] = 1000 * Median(a);
  state.counters["rg_ms"] = 1000 * Median(b);
  state.counters["time_ratio"] = Median(ratio);
  state.counters["ours_hits"] = static_cast<double>(LineCount(oursOut));
  state.counters["rg_hits"] = static_cast<double>(LineCount(peerOut));
}

void BM_SearchNowhereVsRipgrep(benchmark::State& state) { SearchVsRipgrep(state, kNowhere); }
void BM_SearchThousandsVsRipgrep(benchmark::State& state) { SearchVsRipgrep(state, kThousands); }

// The cycle packed as the built-in one, each lesson's records repeated ten
// times (or as often as fit a packed block).
struct PackedCycle {
  std::vector<Bytes> resources;
  size_t textBytes = 0;
};

PackedCycle Cycle(int repeats) {
  SetResourceTable(BuiltInResources());
  PackedCycle cycle;
  for (int n = 1; n <= kLessonCount; ++n) {
    Bytes text = LoadPackedText(n, nullptr);
    if (text.empty()) continue;
    const size_t records = TextSize(text.data());
    Bytes big;
    for (int r = 0; r < repeats && big.size() + records + 1 <= kMaxPackedText; ++r)
      big.insert(big.end(), text.begin(), text.begin() + records);
    big.push_back(0);
    Bytes resource = PackResource(big.data(), big.size());
    if (resource.empty()) continue;
    cycle.textBytes += big.size();
    cycle.resources.push_back(std::move(resource));
  }
  return cycle;
}

// Unpacks and walks every hit of each lesson, as the companion does.
int SearchCycle(const PackedCycle& cycle, const uint8_t* pattern) {
  int hits = 0;
  for (const Bytes& resource : cycle.resources) {
    Bytes text = OpenPackedResource(resource.data(), static_cast<uint32_t>(resource.size()), nullptr);
    if (!text.empty()) hits += ForEachHitInLessonText(text.data(), pattern, 0, [](uint16_t, int) {});
  }
  return hits;
}

// Each iteration searches the real cycle, then the larger one; the ratio of
// the medians, beside the ratio of the texts' sizes.
void BM_SearchTenTimesLargerCycle(benchmark::State& state) {
  static const PackedCycle real = Cycle(1), large = Cycle(10);
  uint8_t pattern[kSearchFieldLimit + 1];
  StoreSearchField(u"של", kFontBaseUnicode, pattern);
  using Clock = std::chrono::steady_clock;
  std::vector<double> a, b;
  int realHits = 0, largeHits = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    realHits = SearchCycle(real, pattern);
    auto t1 = Clock::now();
    largeHits = SearchCycle(large, pattern);
    auto t2 = Clock::now();
    a.push_back(std::chrono::duration<double>(t1 - t0).count());
    b.push_back(std::chrono::duration<double>(t2 - t1).count());
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  state.counters["real_ms"] = 1000 * Median(a);
  state.counters["large_ms"] = 1000 * Median(b);
  state.counters["time_ratio"] = Median(b) / Median(a);
  state.counters["size_ratio"] = static_cast<double>(large.textBytes) / real.textBytes;
  state.counters["real_hits"] = realHits;
  state.counters["large_hits"] = largeHits;
}

}  // namespace

BENCHMARK(BM_SearchNowhereVsRipgrep)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchThousandsVsRipgrep)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTenTimesLargerCycle)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
}  // namespace dovrel

BENCHMARK_MAIN();
