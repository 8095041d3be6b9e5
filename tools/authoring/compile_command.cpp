// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/compile_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/packed_text.h"
#include "tools/authoring/exit_codes.h"
#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

// Compiles command-line items of the form ID:SOURCE into resource files, one after another.
// RunCompileCommand splits each item and hands it to CompileItem, which reads the source, compiles
// it, packs the bytes and writes them out. Each step reports its own error to stderr and returns
// an exit status, and the first status other than 0 ends the run. Files written for earlier items
// stay in place.
const char kHelp[] =
    "usage: dovrel-tool compile OUTDIR ID:SOURCE...\n"
    "\n"
    "Compiles each lesson source into the packed-data resource ID (lesson N is\n"
    "N + 1000; 32767 is the index, whose source has its own format) and writes\n"
    "it to OUTDIR/ID.res. resources/README.md describes both source formats.\n"
    "A character without a code stops the run with FILE:LINE:COLUMN and the\n"
    "character named.\n"
    "\n"
    "Exit status: 0 all written, 2 bad arguments, 3 a source cannot be read,\n"
    "4 a resource cannot be written, 5 a source is refused.\n";

// The index gets its resource ID by the same offset as the lessons, so CompileItem can tell it by
// its ID alone.
constexpr unsigned kIndexResource = kIndexNumber + kResourceIdOffset;

bool ReadFile(const std::string& path, std::string* bytes) {
  // Binary mode hands the compiler the file's bytes without any line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only here; the state must be
  // tested afterwards. A failed open sets the same state, so one test covers both.
  out.close();
  return !out.fail();
}

// "1132:path" to its number and path.
bool SplitItem(const char* item, unsigned* id, std::string* path) {
  // The first colon divides the item, so the path may hold colons of its own.
  const char* colon = std::strchr(item, ':');
  if (!colon || colon == item) return false;
  char* end = nullptr;
  unsigned long n = std::strtoul(item, &end, 10);
  // The number must run right up to the colon, which refuses "12x:path". A number too large for
  // strtoul comes back as its largest value and fails the upper bound.
  if (end != colon || n == 0 || n > 0xFFFF) return false;
  *id = static_cast<unsigned>(n);
  *path = colon + 1;
  return !path->empty();
}

int CompileItem(const std::string& outDir, unsigned id, const std::string& path) {
  std::string source;
  // Cleared so that a value left by an earlier call is not reported as the cause; if it is still 0
  // after a failure, the message falls back to "read error".
  errno = 0;
  if (!ReadFile(path, &source)) {
    std::fprintf(stderr, "%s: cannot read the file: %s\n", path.c_str(), errno ? std::strerror(errno) : "read error");
    return kExitCannotRead;
  }
  std::vector<uint8_t> text;
  SourceError error;
  bool ok = id == kIndexResource ? CompileIndexSource(source, &text, &error) : CompileLessonSource(source, &text, &error);
  if (!ok) {
    std::fprintf(stderr, "%s\n", FormatSourceError(path, error).c_str());
    return kExitBadInput;
  }
  std::vector<uint8_t> resource = PackResource(text.data(), text.size());
  // An empty resource is the packer's refusal. The output file has not been opened yet, so an
  // older one of the same name is left as it was.
  if (resource.empty()) {
    std::fprintf(stderr, "%s: the text does not fit a packed block\n", path.c_str());
    return kExitBadInput;
  }
  // The directory must already exist, since opening the file does not create it.
  std::string out = outDir + "/" + std::to_string(id) + ".res";
  errno = 0;
  if (!WriteFile(out, resource)) {
    std::fprintf(stderr, "%s: cannot write the file: %s\n", out.c_str(), errno ? std::strerror(errno) : "write error");
    return kExitCannotWrite;
  }
  return kExitDone;
}

}  // namespace

// Here argv[0] is OUTDIR, not a program name, and the items start at argv[1].
int RunCompileCommand(int argc, char** argv) {
  if (argc >= 1 && (!std::strcmp(argv[0], "--help") || !std::strcmp(argv[0], "-h"))) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  // OUTDIR without an item is a usage error too.
  if (argc < 2) {
    std::fputs(kHelp, stderr);
    return kExitUsage;
  }
  for (int i = 1; i < argc; ++i) {
    unsigned id = 0;
    std::string path;
    // Items are checked as they are reached, so a bad one stops the run after those before it have
    // been compiled and written.
    if (!SplitItem(argv[i], &id, &path)) {
      std::fprintf(stderr, "dovrel-tool compile: bad item '%s' (want ID:SOURCE, ID 1 to 65535)\n", argv[i]);
      return kExitUsage;
    }
    if (int status = CompileItem(argv[0], id, path)) return status;
  }
  return 0;
}

}  // namespace dovrel
