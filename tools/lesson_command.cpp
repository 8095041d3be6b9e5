// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool lesson / index: the built-in lessons and index printed back in
// their source formats.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/packed_text.h"
#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/packed_text_length.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Two commands that load a built-in packed text, turn it back into source and write it to standard
// output. Each checks its arguments, then gives PrintPackedText a printer for its own format;
// loading, error messages and exit status are shared there. The source is built whole in memory
// first, so a text that cannot be printed leaves nothing on standard output.
const char kLessonHelp[] =
    "usage: dovrel-tool lesson N\n"
    "\n"
    "Prints lesson N (1 to 245) from the built-in resources as UTF-8 source in\n"
    "reading order; `dovrel-tool compile` turns it back into the same bytes.\n";

const char kIndexHelp[] =
    "usage: dovrel-tool index\n"
    "\n"
    "Prints the built-in index one entry a line: key and style in hex, level,\n"
    "text in reading order (the index source format).\n";

// Looks at the first argument only.
bool WantsHelp(int argc, char** argv) {
  return argc >= 1 && (!std::strcmp(argv[0], "--help") || !std::strcmp(argv[0], "-h"));
}

// The unpacked text of `number`, printed by `print`; the exit status.
template <typename Print>
int PrintPackedText(int number, const char* command, const char* what, Print print) {
  int error = 0;
  std::vector<uint8_t> text = LoadPackedText(number, &error);
  // An empty result is the sign of failure; `error` only adds detail to the message.
  if (text.empty()) {
    std::fprintf(stderr, "dovrel-tool %s: %s cannot be loaded (store error %d)\n", command, what, error);
    return kExitFailed;
  }
  std::string source, reason;
  // The printer gets the text's own length, not text.size(), because a loaded text carries extra
  // zeros at its end.
  bool ok = print(text.data(), PackedTextLength(number), source, reason);
  if (!ok) {
    std::fprintf(stderr, "dovrel-tool %s: %s: %s\n", command, what, reason.c_str());
    return kExitFailed;
  }
  return PutStandardOutput(command, source);
}

}  // namespace

int RunLessonCommand(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kLessonHelp, stdout);
    return 0;
  }
  char* end = nullptr;
  long n = argc == 1 ? std::strtol(argv[0], &end, 10) : 0;
  // The count is tested first because `end` stays null unless there is exactly one argument. "12x"
  // is refused through *end, and an empty argument reads as 0 and fails the range.
  if (argc != 1 || *end || n < 1 || n > 245) {
    std::fputs(kLessonHelp, stderr);
    return kExitUsage;
  }
  std::string what = "lesson " + std::to_string(n);
  return PrintPackedText(static_cast<int>(n), "lesson", what.c_str(), [&](const uint8_t* text, size_t size, std::string& source, std::string& reason) {
    // The compiler skips lines starting with '#', so this heading does not change what the source
    // compiles to.
    source = "# Lesson " + std::to_string(n) + "\n";
    return PrintLessonText(text, size, &source, &reason);
  });
}

int RunIndexCommand(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kIndexHelp, stdout);
    return 0;
  }
  if (argc != 0) {
    std::fputs(kIndexHelp, stderr);
    return kExitUsage;
  }
  return PrintPackedText(kIndexNumber, "index", "the index", [](const uint8_t* data, size_t size, std::string& source, std::string& reason) {
    return PrintIndexData(data, size, &source, &reason);
  });
}

}  // namespace dovrel
