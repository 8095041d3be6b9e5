// The reader's start up to its first painted lesson, side by side with a bare
// Qt Widgets window up to its first paint: whole processes, one after the
// other on the same X server (run under xvfb-run), wall time and peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// Each iteration starts the reader, then the bare window; the ratios are of
// the totals, so a machine that drifts slows both sides alike.
void BM_StartToFirstPaint(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a");
    return;
  }
  UsePrivateFolders();
  Start(DOVREL_READER_START);  // the first start writes the settings out
  double reader = 0, bare = 0, readerPeak = 0, barePeak = 0;
  for (auto _ : state) {
    Run a = Start(DOVREL_READER_START);
    Run b = Start(DOVREL_BARE_WINDOW);
    if (!a.ok || !b.ok) {
      state.SkipWithError(a.ok ? "the bare window failed" : "the reader failed");
      return;
    }
    state.SetIterationTime(a.seconds);
    reader += a.seconds;
    bare += b.seconds;
    readerPeak = std::max(readerPeak, a.peakMegabytes);
    barePeak = std::max(barePeak, b.peakMegabytes);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["reader_ms"] = 1000 * reader / n;
  state.counters["bare_ms"] = 1000 * bare / n;
  state.counters["time_ratio"] = reader / bare;
  state.counters["reader_MB"] = readerPeak;
  state.counters["bare_MB"] = barePeak;
  state.counters["extra_MB"] = readerPeak - barePeak;
}

}  // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
