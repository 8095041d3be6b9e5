// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/drawing_part.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/authoring/exit_codes.h"

namespace dovrel {

namespace {

// The folder of the running program, empty when the system does not say.
std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || n == static_cast<ssize_t>(sizeof path)) return {};
  std::string folder(path, static_cast<size_t>(n));
  return folder.substr(0, folder.rfind('/'));
}

}  // namespace

// Beside the program (the build folder), then where it is installed, both
// as found from the program and at the installed prefix.
int HandToDrawingPart(char** argv) {
  const std::string folder = ProgramFolder();
  const std::string places[] = {folder, folder + "/" DOVREL_DRAW_FOLDER_FROM_PROGRAM, DOVREL_DRAW_INSTALL_FOLDER};
  std::string tried;
  for (const std::string& place : places) {
    if (place.empty()) continue;
    const std::string path = place + "/" + kDrawingPartName;
    execv(path.c_str(), argv);
    tried += (tried.empty() ? "" : "; ") + path + ": " + std::strerror(errno);
  }
  std::fprintf(stderr, "dovrel-tool %s: the drawing part cannot be started (%s)\n", argv[1], tried.c_str());
  return kExitFailed;
}

}  // namespace dovrel
