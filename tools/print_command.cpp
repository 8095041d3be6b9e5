// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool print: lessons as the reader prints them, into a PDF.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_application.h"
#include "platform/paged_output_qt.h"
#include "shell/printed_lessons.h"
#include "state/app_state.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/option_values.h"
#include "tools/output_file.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Lays one lesson or a run of lessons out into a PDF and prints the page count. ParseOptions
// brings both forms of the command to one from..to range, a single lesson having equal ends.
// RunPrintCommand then opens the OutputFile, prints into its write path, finishes the PDF and
// commits it last. A return before the commit leaves the removal of the temporary to the
// OutputFile's destructor.
const char kPrintHelp[] =
    "usage: dovrel-tool print LESSON OUT.pdf [options]\n"
    "       dovrel-tool print OUT.pdf --from N --to M [options]\n"
    "\n"
    "Lays lesson LESSON (1..245), or lessons N to M as one booklet, out on A4\n"
    "pages as the reader's Print does and writes OUT.pdf; prints the number\n"
    "of pages.\n"
    "\n"
    "  --from N --to M       the lessons of the booklet (a month, the cycle)\n"
    "  --font FACE           font face (a Hebrew face of the system)\n"
    "  --font-size N         font height in pixels (0: the default)\n"
    "  --font-base B         97, 224 or 1488 (1488)\n"
    "  --hide-points         the letters alone\n"
    "\n"
    "OUT.pdf takes its name only once written whole, so a failed print leaves\n"
    "the file that was there. Exit status: 0 written, 2 bad arguments,\n"
    "4 OUT.pdf cannot be written whole, 6 a lesson cannot be laid out.\n";

struct PrintOptions {
  std::vector<const char*> files;
  // 0 means not given; lesson numbers start at 1, so it cannot clash with a real one.
  int from = 0;
  int to = 0;
  FontDescription font{{}, 0, 1488};
  bool hidePoints = false;
};

// 0 when parsed; otherwise the exit status (0x100 for --help).
int ParseOptions(int argc, char** argv, PrintOptions* o) {
  for (int i = 0; i < argc; ++i) {
    const char* a = argv[i];
    // An option that needs a value but comes last fails its test and falls through to the "unknown
    // or incomplete" message.
    bool more = i + 1 < argc;
    bool ok = true;
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      std::fputs(kPrintHelp, stdout);
      return 0x100;
    } else if (!std::strcmp(a, "--from") && more) {
      ok = ParseNumber(argv[++i], 1, kLessonCount, &o->from);
    } else if (!std::strcmp(a, "--to") && more) {
      ok = ParseNumber(argv[++i], 1, kLessonCount, &o->to);
    } else if (int font = TakeFontOption(argc, argv, &i, 0, &o->font)) {
      // The result is 1 or -1 here, as 0 sends the chain on to the next test. The lowest size
      // passed is 0, so negative heights are refused.
      ok = font > 0;
    } else if (!std::strcmp(a, "--hide-points")) {
      o->hidePoints = true;
    } else if (a[0] == '-' && a[1]) {
      std::fprintf(stderr, "dovrel-tool print: unknown or incomplete option '%s' (try --help)\n", a);
      return kExitUsage;
    } else {
      o->files.push_back(a);
    }
    // a still points at the option, even where i has moved on to its value.
    if (!ok) {
      std::fprintf(stderr, "dovrel-tool print: bad value for '%s' (try --help)\n", a);
      return kExitUsage;
    }
  }
  // Either option makes it a booklet, and then both are needed. With --from 5 alone, to stays 0
  // and the command is refused.
  bool range = o->from || o->to;
  if (range ? (o->files.size() != 1 || !o->from || !o->to || o->from > o->to) : o->files.size() != 2) {
    std::fprintf(stderr, "dovrel-tool print: give LESSON and OUT.pdf, or OUT.pdf with --from N --to M (try --help)\n");
    return kExitUsage;
  }
  if (!range && !ParseNumber(o->files[0], 1, kLessonCount, &o->from)) {
    std::fprintf(stderr, "dovrel-tool print: no lesson '%s' (1 to %d)\n", o->files[0], kLessonCount);
    return kExitUsage;
  }
  if (!range) o->to = o->from;
  return 0;
}

int CannotWrite(const char* path, const std::string& reason) {
  std::fprintf(stderr, "dovrel-tool print: cannot write '%s': %s\n", path, reason.c_str());
  return kExitCannotWrite;
}

}  // namespace

int RunPrintCommand(int argc, char** argv) {
  PrintOptions o;
  int parsed = ParseOptions(argc, argv, &o);
  // ParseOptions returns 0 for carry on, so --help needs a value of its own, turned into exit
  // status 0 here.
  if (parsed) return parsed == 0x100 ? 0 : parsed;
  // OUT.pdf comes last in both forms: after LESSON, or alone with a range.
  const char* out = o.files.back();
  // Declared before pdf, so on an early return pdf is destroyed first and the temporary is removed
  // after it.
  OutputFile file;
  if (!file.Open(out)) return CannotWrite(out, file.Reason());
  StartHeadlessApplication();
  std::string reason;
  std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(file.WritePath().c_str(), "dovrel-tool print", &reason);
  if (!pdf) return CannotWrite(out, reason);
  std::optional<int> pages =
      PrintLessons(*pdf, static_cast<uint16_t>(o.from), static_cast<uint16_t>(o.to), o.font, o.hidePoints);
  if (!pages) {
    std::fprintf(stderr, "dovrel-tool print: lessons %d to %d cannot be laid out on pages\n", o.from, o.to);
    return kExitFailed;
  }
  if (!pdf->Finish(&reason)) return CannotWrite(out, reason);
  if (!file.Commit()) return CannotWrite(out, file.Reason());
  std::printf("%d\n", *pages);
  return FinishStandardOutput("print");
}

}  // namespace dovrel
