// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/lesson_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/app_state.h"
#include "store/big_endian.h"
#include "store/packed_text.h"
#include "store/store_report.h"
#include "store/uncompress.h"
#include "tools/authoring/exit_codes.h"
#include "tools/authoring/lesson_text_check.h"
#include "tools/authoring/packer.h"
#include "tools/option_values.h"

namespace dovrel {

namespace {

// Gets lesson text for a command from the built-in resources or from a file, and makes both look
// alike to the caller. A file must pass the lesson check before its trailing zeros are added, and
// one that fails is tried as a packed block only to choose a more helpful message. An empty result
// means failure and comes with *status set; on success *status is left as it was.
std::vector<uint8_t> BuiltInLesson(const char* command, int number, int* status) {
  int error = 0;
  std::vector<uint8_t> text = LoadPackedText(number, &error);
  if (text.empty()) {
    std::fprintf(stderr, "dovrel-tool %s: built-in lesson %d cannot be loaded (store error %d)\n", command, number,
                 error);
    *status = kExitFailed;
  }
  return text;
}

// Up to one byte more than a lesson can hold, so that a longer file shows.
bool ReadLessonFile(const char* path, std::vector<uint8_t>* bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  bytes->resize(kMaxPackedText + 1);
  size_t n = std::fread(bytes->data(), 1, bytes->size(), f);
  bytes->resize(n);
  // A short read can mean the end of the file or an error, and only the stream can tell which, so
  // it is asked before closing.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// A packed block whose text is a lesson: what `pack` or the compiler wrote.
bool IsPackedLesson(const std::vector<uint8_t>& bytes) {
  // Failing to open is an ordinary answer here, so the store's reports are silenced for the
  // attempt and the previous reporter is put back right after.
  StoreReporter previous = SetStoreReporter([](const char*) {});
  std::vector<uint8_t> text = OpenPackedResource(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr);
  SetStoreReporter(previous);
  std::string reason;
  // The emptiness test must come first: the length is read from the block's own header, which is
  // only known to be there once the block has opened.
  return !text.empty() &&
         CheckLessonText(text.data(), ReadBigEndian16(bytes.data() + kResourceHeadSize + 2), &reason);
}

}  // namespace

std::vector<uint8_t> LoadLessonArgument(const char* command, const char* lesson, int* status) {
  int number = 0;
  // A number in range wins over a file of the same name; "./12" reaches a file called 12. Numbers
  // outside the range are tried as file names.
  if (ParseNumber(lesson, 1, kLessonCount, &number)) return BuiltInLesson(command, number, status);
  std::vector<uint8_t> bytes;
  if (!ReadLessonFile(lesson, &bytes)) {
    std::fprintf(stderr, "dovrel-tool %s: '%s' is no lesson number (1 to %d) and cannot be read as a file: %s\n",
                 command, lesson, kLessonCount, std::strerror(errno));
    *status = kExitCannotRead;
    return {};
  }
  std::string reason;
  if (!CheckLessonText(bytes.data(), bytes.size(), &reason)) {
    if (IsPackedLesson(bytes))
      std::fprintf(stderr, "dovrel-tool %s: '%s' is a packed block, not lesson text (unpack it first)\n", command,
                   lesson);
    else
      std::fprintf(stderr, "dovrel-tool %s: '%s' is not lesson text: %s\n", command, lesson, reason.c_str());
    *status = kExitBadInput;
    return {};
  }
  // Added after the check, which must see the file's true size.
  bytes.resize(bytes.size() + kTextTailZeros, 0);
  return bytes;
}

}  // namespace dovrel
