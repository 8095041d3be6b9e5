// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_path.h"

#include <climits>
#include <unistd.h>

#include "textcode/utf8.h"

namespace dovrel {

// Reads Linux's link to the running executable and turns its bytes into UTF-16.
std::u16string ProgramPath() {
  char bytes[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", bytes, sizeof bytes);
  // A result that fills the buffer may have been cut short, so it counts as no answer.
  if (n <= 0 || n == static_cast<ssize_t>(sizeof bytes)) return {};
  std::string path(bytes, static_cast<size_t>(n));
  std::u16string wide;
  if (Utf8ToUtf16(path, &wide)) return wide;
  wide.clear();
  for (unsigned char c : path) wide.push_back(c);  // not UTF-8: byte by byte
  return wide;
}

}  // namespace dovrel
