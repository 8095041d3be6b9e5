// The reader's start up to its first painted lesson, side by side with a bare
// Qt Widgets window up to its first paint: whole processes, one after the
// other on the same X server (run under xvfb-run), wall time and peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double seconds = 0;
  double peakMegabytes = 0;
  bool ok = false;
};

Run Start(const char* program) {
  Run run;
  char* argv[] = {const_cast<char*>(program), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMegabytes = usage.ru_maxrss / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Private settings with a face chosen, so the start goes straight to a lesson.
void UsePrivateFolders() {
  static const std::filesystem::path root = [] {
    char pattern[] = "/tmp/dovrel-bench-XXXXXX";
    std::filesystem::path made = mkdtemp(pattern);
    std::filesystem::create_directories(made / "config/dovrel");
    std::filesystem::create_directories(made / "runtime");
    std::filesystem::permissions(made / "runtime", std::filesystem::perms::owner_all);
    std::ofstream(made / "config/dovrel/registry.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
           "\"FontName\"=\"David CLM\"\n";
    return made;
  }();
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts the reader, then the bare window. The figures are
// medians, the time ratio the median of each pair's ratio: a start slowed by
// the machine now and then moves neither, and a machine that drifts slows
// both sides of a pair alike.
void BM_StartToFirstPaint(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a");
    return;
  }
  UsePrivateFolders();
  Start(DOVREL_READER_START);  // the first start writes the settings out
  std::vector<double> reader, bare, ratio;
  double readerPeak = 0, barePeak = 0;
  for (auto _ : state) {
    Run a = Start(DOVREL_READER_START);
    Run b = Start(DOVREL_BARE_WINDOW);
    if (!a.ok || !b.ok) {
      state.SkipWithError(a.ok ? "the bare window failed" : "the reader failed");
      return;
    }
    state.SetIterationTime(a.seconds);
    reader.push_back(a.seconds);
    bare.push_back(b.seconds);
    ratio.push_back(a.seconds / b.seconds);
    readerPeak = std::max(readerPeak, a.peakMegabytes);
    barePeak = std::max(barePeak, b.peakMegabytes);
  }
  state.counters["reader_ms"] = 1000 * Median(reader);
  state.counters["bare_ms"] = 1000 * Median(bare);
  state.counters["time_ratio"] = Median(ratio);
  state.counters["reader_MB"] = readerPeak;
  state.counters["bare_MB"] = barePeak;
  state.counters["extra_MB"] = readerPeak - barePeak;
}

}  // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
