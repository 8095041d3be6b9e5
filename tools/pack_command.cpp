// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool pack / unpack: bytes to a packed-data resource and back.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "store/big_endian.h"
#include "store/packed_text.h"
#include "store/store_errors.h"
#include "store/store_report.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Converts a file's bytes to a packed resource and back, for two subcommands. Each starts with
// ParseArguments and goes on only if no exit status was set. It then reads the whole input into
// memory, converts it, and opens the output only after the conversion has succeeded. A failed step
// prints its reason on standard error and becomes the exit status.
const char kPackHelp[] =
    "usage: dovrel-tool pack IN OUT\n"
    "\n"
    "Packs the bytes of file IN (1 to 65535 of them) into a packed-data\n"
    "resource as the program carries its lessons, and writes it to file OUT.\n";

// The error codes and reasons listed here match the texts in BlockFault, so change the two
// together.
const char kUnpackHelp[] =
    "usage: dovrel-tool unpack IN [OUT]\n"
    "\n"
    "Unpacks the packed-data resource in file IN and writes its bytes to file\n"
    "OUT, or to standard output. When the block is damaged nothing is written,\n"
    "the exit status is 5 and the message names the store's error code:\n"
    "  2  the file is empty\n"
    "  3  the body is shorter than its lengths, or its stream length is 0\n"
    "  4  its text length is 0\n"
    "  5  the stream breaks off before the text is whole\n";

// The file names of a subcommand, or the exit status when it should stop now.
struct Arguments {
  // Pointers into argv in the order given: IN first, then OUT.
  std::vector<const char*> files;
  // -1 means carry on. The callers return at once on 0 or more, since 0 is a real status, the one
  // after --help.
  int exitStatus = -1;
};

// Starts at index 0, so argv must hold just what follows the subcommand's name. The file count is
// checked last, which lets --help work with no files.
Arguments ParseArguments(const char* command, int argc, char** argv, size_t minFiles, size_t maxFiles,
                         const char* help) {
  Arguments a;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(help, stdout);
      a.exitStatus = 0;
      return a;
    }
    // A lone '-' has no second character, so it counts as a file name.
    if (argv[i][0] == '-' && argv[i][1]) {
      std::fprintf(stderr, "dovrel-tool %s: unknown option '%s' (try --help)\n", command, argv[i]);
      a.exitStatus = kExitUsage;
      return a;
    }
    a.files.push_back(argv[i]);
  }
  if (a.files.size() < minFiles || a.files.size() > maxFiles) {
    std::fprintf(stderr, "dovrel-tool %s: %s files (try --help)\n", command,
                 a.files.size() < minFiles ? "too few" : "too many");
    a.exitStatus = kExitUsage;
  }
  return a;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  // fread gives 0 both at the end of the file and on an error; ferror tells them apart. An empty
  // file is therefore a success with no bytes.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool WriteBytes(FILE* f, const uint8_t* bytes, size_t size) { return std::fwrite(bytes, 1, size, f) == size; }

bool WriteWholeFile(const char* path, const uint8_t* bytes, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = WriteBytes(f, bytes, size);
  // fclose writes out what is still buffered, so its failure is a failed write too. It stands
  // first in the test so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

// What a store error code means for a block read from a file.
const char* BlockFault(int code) {
  switch (code) {
    case kStoreCannotLoad: return "the file is empty";
    case kStoreBadBlock: return "the body is shorter than its lengths, or its stream length is 0";
    case kStoreNoText: return "its text length is 0";
    case kStoreShortStream: return "the stream breaks off before the text is whole";
    default: return "the block is damaged";
  }
}

int CannotRead(const char* command, const char* path) {
  std::fprintf(stderr, "dovrel-tool %s: cannot read %s: %s\n", command, path, std::strerror(errno));
  return kExitCannotRead;
}

int CannotWrite(const char* command, const char* path) {
  std::fprintf(stderr, "dovrel-tool %s: cannot write %s: %s\n", command, path, std::strerror(errno));
  return kExitCannotWrite;
}

}  // namespace

int RunPackCommand(int argc, char** argv) {
  Arguments a = ParseArguments("pack", argc, argv, 2, 2, kPackHelp);
  if (a.exitStatus >= 0) return a.exitStatus;
  std::vector<uint8_t> input;
  if (!ReadWholeFile(a.files[0], input)) return CannotRead("pack", a.files[0]);
  // The block keeps its text length in 16 bits, and unpacking treats a length of 0 as damage, so
  // both ends are refused here.
  if (input.empty() || input.size() > kMaxPackedText) {
    std::fprintf(stderr, "dovrel-tool pack: %s has %zu bytes; a packed block holds 1 to %zu\n", a.files[0],
                 input.size(), kMaxPackedText);
    return kExitBadInput;
  }
  std::vector<uint8_t> resource = PackResource(input.data(), input.size());
  // An input within the limit can still end up too big once packed; an empty result is the sign of
  // that.
  if (resource.empty()) {
    std::fprintf(stderr, "dovrel-tool pack: %s packs to more than a packed block holds\n", a.files[0]);
    return kExitBadInput;
  }
  if (!WriteWholeFile(a.files[1], resource.data(), resource.size())) return CannotWrite("pack", a.files[1]);
  return kExitDone;
}

int RunUnpackCommand(int argc, char** argv) {
  Arguments a = ParseArguments("unpack", argc, argv, 1, 2, kUnpackHelp);
  if (a.exitStatus >= 0) return a.exitStatus;
  std::vector<uint8_t> input;
  if (!ReadWholeFile(a.files[0], input)) return CannotRead("unpack", a.files[0]);
  int code = 0;
  // The tool says what failed itself; the store's own line would come first.
  StoreReporter previous = SetStoreReporter([](const char*) {});
  std::vector<uint8_t> text = OpenPackedResource(input.data(), static_cast<uint32_t>(input.size()), &code);
  // Put back before the returns below, so that later store calls report as they did before.
  SetStoreReporter(previous);
  if (text.empty()) {
    std::fprintf(stderr, "dovrel-tool unpack: %s is not a packed block: %s (store error %d)\n", a.files[0],
                 BlockFault(code), code);
    return kExitBadInput;
  }
  // It unpacked, so the head and both lengths are there.
  size_t length = ReadBigEndian16(input.data() + kResourceHeadSize + 2);
  bool ok = a.files.size() == 2 ? WriteWholeFile(a.files[1], text.data(), length)
                                : WriteBytes(stdout, text.data(), length);
  // Without OUT the exit status comes from FinishStandardOutput; ok counts only for a named file.
  if (a.files.size() == 1) return FinishStandardOutput("unpack");
  if (!ok) return CannotWrite("unpack", a.files[1]);
  return kExitDone;
}

}  // namespace dovrel
