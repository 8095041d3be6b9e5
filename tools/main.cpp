// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "state/version.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/drawing_part.h"
#include "tools/standard_output.h"

using namespace dovrel;

namespace {

// A command without `run` is the drawing part's: those that load Qt.
struct Command {
  // Compared whole with the first argument, so "render" does not catch "render-index".
  const char* name;
  // Gets the arguments after the command's name and returns the exit status.
  int (*run)(int argc, char** argv);
  // The whole line shown in the usage, which is why it repeats the name.
  const char* summary;
};

// An entry with nullptr must also be in the drawing part's own table under the same name, or that
// program answers with its usage error. The order here is the order of the usage list.
const Command kCommands[] = {
    {"schedule", RunScheduleCommand, "schedule FROM [TO]   Hebrew date and lesson of each day"},
    {"today", RunTodayCommand, "today                today's Hebrew date and lesson"},
    {"pack", RunPackCommand, "pack IN OUT          bytes to a packed block"},
    {"unpack", RunUnpackCommand, "unpack IN [OUT]      packed block back to bytes"},
    {"render", nullptr, "render LESSON OUT    a lesson painted as the reader shows it, as PNG"},
    {"render-index", nullptr, "render-index OUT    the contents list as the index dialog shows it, as PNG"},
    {"compile", RunCompileCommand, "compile OUTDIR ID:SOURCE...  lesson and index sources to packed resources"},
    {"lesson", RunLessonCommand, "lesson N             lesson N printed as source"},
    {"index", RunIndexCommand, "index                the index printed as source"},
    {"search", RunSearchCommand, "search PATTERN       where the reader's search finds PATTERN"},
    {"log", nullptr, "log [--mark N]       the lessons studied this year, the missed ones, the streak"},
    {"print", nullptr, "print LESSON OUT     a lesson (or --from N --to M) as the reader prints it, as PDF"},
};

// Takes the stream from its caller. The status list is fixed text and has to be kept in step with
// the exit codes by hand.
void PrintUsage(FILE* out) {
  std::fprintf(out, "usage: dovrel-tool COMMAND [ARGS]\n       dovrel-tool --help | --version\n\ncommands:\n");
  for (const Command& c : kCommands) std::fprintf(out, "  %s\n", c.summary);
  std::fprintf(out,
               "\n'dovrel-tool COMMAND --help' tells more of each.\n"
               "\nexit status:\n"
               "  0  done\n"
               "  1  search found nothing\n"
               "  2  an unknown command or option, a bad or missing argument\n"
               "  3  an input file is missing or cannot be read\n"
               "  4  the output cannot be written whole (a full disk, no right to write)\n"
               "  5  an input is refused: a damaged block, a source error, a wrong size\n"
               "  6  a built-in text, the memory or the drawing failed\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Set before any command runs, since some load built-in texts. The drawing part replaces this
  // process and sets its own table.
  SetResourceTable(BuiltInResources());
  // Keeps the comparisons below from reading a missing argv[1].
  if (argc < 2) {
    std::fprintf(stderr, "dovrel-tool: no command given (try --help)\n");
    return kExitUsage;
  }
  // Only the first argument counts here; "lesson --help" goes on to the lesson command.
  if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    PrintUsage(stdout);
    // Output to a file or pipe is buffered, so a full disk may show only at the flush.
    return std::fflush(stdout) == 0 ? kExitDone : kExitCannotWrite;
  }
  if (!std::strcmp(argv[1], "--version")) return PutStandardOutput("--version", "dovrel-tool " DOVREL_VERSION "\n");
  // A command run here gets its arguments without the program's and its own name. The drawing part
  // gets argv unchanged because it looks up argv[1] itself, and control comes back from it only
  // when it could not be started.
  for (const Command& c : kCommands)
    if (!std::strcmp(argv[1], c.name)) return c.run ? c.run(argc - 2, argv + 2) : HandToDrawingPart(argv);
  std::fprintf(stderr, "dovrel-tool: unknown command '%s' (try --help)\n", argv[1]);
  return kExitUsage;
}
