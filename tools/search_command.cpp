// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool search: where the reader's search finds a pattern in the
// built-in lessons.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "textcode/utf8.h"
#include "search/find_in_text.h"
#include "search/search_field.h"
#include "state/app_state.h"
#include "store/packed_text.h"
#include "textcode/display_text.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/option_values.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Parses one pattern and optional limits, runs the pattern over one lesson or all of them, and
// prints a line per hit. RunSearchCommand fills a zero-terminated buffer of internal codes, either
// from hexadecimal through ParseCodes or from typed text through StoreSearchField, and then calls
// PrintHits for each lesson. The hit counts and load failures it gathers there decide the exit
// status once output has been flushed.
const char kHelp[] =
    "usage: dovrel-tool search PATTERN [--lesson N] [--from OFFSET]\n"
    "       dovrel-tool search --codes HEX,HEX,... [--lesson N] [--from OFFSET]\n"
    "\n"
    "Searches each lesson (or only lesson N) from text offset OFFSET (default 0)\n"
    "as the reader does, and prints `N ANCHOR LENGTH` for each hit: the offset of\n"
    "the byte that matched the pattern's last byte and the bytes the hit covers.\n"
    "PATTERN is UTF-8 in reading order, converted as the search field converts\n"
    "it; --codes gives internal codes in stored order. \"*\" matches any run, \"?\"\n"
    "any one letter. Exit status 1 when nothing is found.\n";

// Reads comma-separated hexadecimal codes, so "E0,2a" gives 224, 42 and a closing 0. Zero is
// refused because it ends the pattern. An empty list or an empty item fails, but one comma after
// the last code is accepted.
bool ParseCodes(const char* list, uint8_t* out) {
  int n = 0;
  for (const char* p = list; *p;) {
    char* end = nullptr;
    long code = std::strtol(p, &end, 16);
    // The limit is tested before the store, which leaves the buffer's extra byte for the closing
    // 0.
    if (end == p || code < 1 || code > 255 || n == kSearchFieldLimit) return false;
    out[n++] = static_cast<uint8_t>(code);
    p = *end == ',' ? end + 1 : end;
    if (*end && *end != ',') return false;
  }
  out[n] = 0;
  return n > 0;
}

// Every hit from `from` on, each search going on below the one before; -1
// when the lesson does not load.
int PrintHits(int lesson, const uint8_t* pattern, long from) {
  int error = 0;
  std::vector<uint8_t> text = LoadPackedText(lesson, &error);
  if (text.empty()) {
    std::fprintf(stderr, "dovrel-tool search: built-in lesson %d cannot be loaded (store error %d)\n", lesson, error);
    return -1;
  }
  int hits = ForEachHitInLessonText(text.data(), pattern, static_cast<uint16_t>(from), [lesson](uint16_t anchor, int length) {
    std::printf("%d %u %d\n", lesson, anchor, length);
  });
  return hits;
}

}  // namespace

int RunSearchCommand(int argc, char** argv) {
  uint8_t pattern[kSearchFieldLimit + 1] = {};
  int lesson = 0, from = 0;
  bool havePattern = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    bool ok = true;
    // The test for a following argument comes before ++i, so an option at the end of the line
    // fails without reading past argv.
    if (a == "--lesson") ok = i + 1 < argc && ParseNumber(argv[++i], 1, kLessonCount, &lesson);
    else if (a == "--from") ok = i + 1 < argc && ParseNumber(argv[++i], 0, 0xFFFF, &from);
    else if (a == "--codes") ok = !havePattern && i + 1 < argc && ParseCodes(argv[++i], pattern) && (havePattern = true);
    else if (!havePattern && a.rfind("--", 0) != 0) {
      // A lone dash does not make an option here: "-x" is searched for as text, while unknown
      // words starting with "--" get the usage message.
      std::u16string typed;
      ok = Utf8ToUtf16(a, &typed);
      StoreSearchField(typed, kFontBaseUnicode, pattern);
      // Text that converts to no codes leaves pattern[0] at 0 and is refused like a missing
      // pattern.
      havePattern = ok && pattern[0];
      ok = havePattern;
    } else ok = false;
    if (!ok) {
      std::fputs(kHelp, stderr);
      return kExitUsage;
    }
  }
  if (!havePattern) {
    std::fputs(kHelp, stderr);
    return kExitUsage;
  }
  int hits = 0;
  bool failed = false;
  // Lesson 0 stands for no --lesson and walks 1 to kLessonCount; otherwise the loop runs once.
  for (long n = lesson ? lesson : 1; n <= (lesson ? lesson : kLessonCount); ++n) {
    int found = PrintHits(static_cast<int>(n), pattern, from);
    failed = failed || found < 0;
    // A lesson that fails to load returns -1, which must not lower the count; the remaining
    // lessons are still searched.
    hits += std::max(found, 0);
  }
  // A write failure outranks a lesson that did not load, and that outranks whether there were
  // hits.
  if (int status = FinishStandardOutput("search")) return status;
  if (failed) return kExitFailed;
  return hits ? kExitDone : kExitNotFound;
}

}  // namespace dovrel
