// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's start up to its first painted lesson, side by side with a bare
// Qt Widgets window up to its first paint and with a QTextBrowser showing
// the same lesson as HTML: whole processes, in turn, on one X server that
// does not reset between clients (as a desktop's does not; make bench runs
// Xvfb with -noreset), with a pause before each start as between a user's.
// Wall time from the start to the moment the first paint was done, as each
// program writes it (the teardown after it, which here takes some 2 ms more
// for a process that started no painting threads, is no part of a start),
// and peak memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/whole_process.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "textcode/utf8.h"
#include "view/lesson_text.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

namespace fs = std::filesystem;

constexpr auto kPause = std::chrono::milliseconds(250);

// A private runtime folder in memory, as a desktop session's is
// (/run/user/ID): locks and sockets there cost no disk writes.
fs::path PrivateRuntimeFolder() {
  char inMemory[] = "/dev/shm/dovrel-bench-XXXXXX";
  if (const char* made = mkdtemp(inMemory)) return made;
  char onDisk[] = "/tmp/dovrel-bench-run-XXXXXX";
  return mkdtemp(onDisk);
}

// Private settings with a face chosen, so the start goes straight to a lesson.
const fs::path& PrivateFolders() {
  static const fs::path root = [] {
    char pattern[] = "/tmp/dovrel-bench-XXXXXX";
    fs::path made = mkdtemp(pattern);
    fs::create_directories(made / "config/dovrel");
    std::ofstream(made / "config/dovrel/registry.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\n"
           "\"FontName\"=\"David CLM\"\n";
    return made;
  }();
  static const fs::path runtime = PrivateRuntimeFolder();
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
  return root;
}

// A program just linked sits in the page cache as the linker wrote it, and
// the kernel maps more of such a file at each fault than of one read from
// disk: some 450 KB more of the reader's. Each program's cached pages are
// dropped first, so that it is read back as an installed program is.
void ReadAsInstalled(const std::string& program) {
  int fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// The lesson the reader opened, from the settings its first start saved.
int OpenedLesson(const fs::path& root) {
  std::ifstream in(root / "config/dovrel/registry.reg");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  std::string s = text.str();
  return std::regex_search(s, m, std::regex("\"Lesson\"=dword:([0-9a-fA-F]{8})")) ? std::stoi(m[1], nullptr, 16) : 1;
}

std::string Escaped(const std::u32string& line) {
  std::string out;
  for (char32_t c : line) {
    if (c == U'<') out += "&lt;";
    else if (c == U'>') out += "&gt;";
    else if (c == U'&') out += "&amp;";
    else out += EncodeUtf8(std::u32string_view(&c, 1));
  }
  return out;
}

// The lesson's text as a page of HTML, a paragraph a line, right to left.
fs::path LessonHtml(const fs::path& root, int lesson) {
  SetResourceTable(BuiltInResources());
  LessonText text(LoadPackedText(lesson, nullptr));
  std::u32string reading;
  if (text) LessonReadingText(text, true, &reading);
  std::string html = "<html><body dir=\"rtl\" style=\"font-family: 'David CLM'; font-size: 16px\">\n";
  size_t from = 0;
  for (size_t at; (at = reading.find(U'\n', from)) != std::u32string::npos || from < reading.size(); from = at + 1) {
    if (at == std::u32string::npos) at = reading.size();
    html += "<p>" + Escaped(reading.substr(from, at - from)) + "</p>\n";
  }
  html += "</body></html>\n";
  fs::path file = root / "lesson.html";
  std::ofstream(file, std::ios::binary) << html;
  return file;
}

// The seconds from the start to the paint the program reports, or none.
struct Start {
  std::optional<double> toPaint;
  double peakMegabytes = 0;
};

Start StartAfterPause(const std::vector<std::string>& program, const fs::path& root) {
  std::this_thread::sleep_for(kPause);
  const fs::path said = root / "painted.txt";
  const auto started = std::chrono::steady_clock::now();
  ProcessRun run = RunProcess(program, said.string());
  Start start{std::nullopt, run.peakMegabytes};
  std::ifstream in(said);
  long long painted = 0;
  for (std::string word; run.status == 0 && in >> word;)
    if (word == "painted" && in >> painted) {
      const std::chrono::steady_clock::time_point at{std::chrono::nanoseconds(painted)};
      start.toPaint = std::chrono::duration<double>(at - started).count();
    }
  return start;
}

// A reader ended at its first paint leaves its single-instance lock behind,
// which a reader closed by its user removes: the next start should not pay
// for taking over a stale lock.
void RemoveLeftLock() {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(std::getenv("XDG_RUNTIME_DIR")) / "dovrel", ignored))
    if (entry.path().extension() == ".lock") fs::remove(entry.path(), ignored);
}

// Each iteration starts the reader, the bare window, then the browser. The
// figures are medians, each time ratio the median of each turn's ratio: a
// start slowed by the machine now and then moves neither, and a machine that
// drifts slows both sides of a turn alike.
void BM_StartToFirstPaint(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a -s -noreset");
    return;
  }
  const fs::path& root = PrivateFolders();
  const std::vector<std::string> reader{DOVREL_READER_START}, bare{DOVREL_BARE_WINDOW};
  for (const char* program : {DOVREL_READER_START, DOVREL_BARE_WINDOW, DOVREL_TEXT_BROWSER}) ReadAsInstalled(program);
  StartAfterPause(reader, root);  // the first start writes the settings out
  const std::vector<std::string> browser{DOVREL_TEXT_BROWSER, LessonHtml(root, OpenedLesson(root)).string()};
  std::vector<double> ours, bareTimes, browserTimes, bareRatio, browserRatio;
  double oursPeak = 0, barePeak = 0, browserPeak = 0;
  for (auto _ : state) {
    RemoveLeftLock();
    Start a = StartAfterPause(reader, root);
    Start b = StartAfterPause(bare, root);
    Start c = StartAfterPause(browser, root);
    if (!a.toPaint || !b.toPaint || !c.toPaint) {
      state.SkipWithError(!a.toPaint ? "the reader failed" : !b.toPaint ? "the bare window failed" : "the browser failed");
      return;
    }
    state.SetIterationTime(*a.toPaint);
    ours.push_back(*a.toPaint);
    bareTimes.push_back(*b.toPaint);
    browserTimes.push_back(*c.toPaint);
    bareRatio.push_back(*a.toPaint / *b.toPaint);
    browserRatio.push_back(*a.toPaint / *c.toPaint);
    oursPeak = std::max(oursPeak, a.peakMegabytes);
    barePeak = std::max(barePeak, b.peakMegabytes);
    browserPeak = std::max(browserPeak, c.peakMegabytes);
  }
  fs::remove_all(std::getenv("XDG_RUNTIME_DIR"));
  state.counters["reader_ms"] = 1000 * Median(ours);
  state.counters["bare_ms"] = 1000 * Median(bareTimes);
  state.counters["browser_ms"] = 1000 * Median(browserTimes);
  state.counters["vs_bare"] = Median(bareRatio);
  state.counters["vs_browser"] = Median(browserRatio);
  state.counters["reader_MB"] = oursPeak;
  state.counters["bare_MB"] = barePeak;
  state.counters["browser_MB"] = browserPeak;
  state.counters["extra_MB"] = oursPeak - barePeak;
}

}  // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
}  // namespace dovrel

BENCHMARK_MAIN();
