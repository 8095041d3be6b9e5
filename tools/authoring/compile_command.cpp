#include "tools/authoring/compile_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/packed_text.h"
#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/packer.h"

namespace {

const char kHelp[] =
    "usage: compile OUTDIR ID:SOURCE...\n"
    "\n"
    "Compiles each lesson source into the packed-data resource ID (lesson N is\n"
    "N + 1000; 32767 is the index, whose source has its own format) and writes\n"
    "it to OUTDIR/ID.res. resources/README.md describes both source formats.\n"
    "A character without a code stops the run with FILE:LINE:COLUMN and the\n"
    "character named.\n";

constexpr unsigned kIndexResource = kIndexNumber + kResourceIdOffset;

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// "1132:path" to its number and path.
bool SplitItem(const char* item, unsigned* id, std::string* path) {
  const char* colon = std::strchr(item, ':');
  if (!colon || colon == item) return false;
  char* end = nullptr;
  unsigned long n = std::strtoul(item, &end, 10);
  if (end != colon || n == 0 || n > 0xFFFF) return false;
  *id = static_cast<unsigned>(n);
  *path = colon + 1;
  return !path->empty();
}

int CompileItem(const std::string& outDir, unsigned id, const std::string& path) {
  std::string source;
  if (!ReadFile(path, &source)) {
    std::fprintf(stderr, "%s: cannot read the file\n", path.c_str());
    return 1;
  }
  std::vector<uint8_t> text;
  SourceError error;
  bool ok = id == kIndexResource ? CompileIndexSource(source, &text, &error) : CompileLessonSource(source, &text, &error);
  if (!ok) {
    std::fprintf(stderr, "%s\n", FormatSourceError(path, error).c_str());
    return 1;
  }
  std::vector<uint8_t> resource = PackResource(text.data(), text.size());
  if (resource.empty()) {
    std::fprintf(stderr, "%s: the text does not fit a packed block\n", path.c_str());
    return 1;
  }
  std::string out = outDir + "/" + std::to_string(id) + ".res";
  if (!WriteFile(out, resource)) {
    std::fprintf(stderr, "%s: cannot write the file\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int RunCompileCommand(int argc, char** argv) {
  if (argc >= 1 && (!std::strcmp(argv[0], "--help") || !std::strcmp(argv[0], "-h"))) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc < 2) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    unsigned id = 0;
    std::string path;
    if (!SplitItem(argv[i], &id, &path)) {
      std::fprintf(stderr, "compile: bad item '%s' (want ID:SOURCE)\n", argv[i]);
      return 2;
    }
    if (int status = CompileItem(argv[0], id, path)) return status;
  }
  return 0;
}
