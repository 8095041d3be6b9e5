// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's drawing part: dovrel-tool hands its drawing commands to
// this program, so that only they load Qt; and log, whose settings file is
// read through Qt as the reader reads it.
#include <cstdio>
#include <cstring>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/drawing_part.h"

using namespace dovrel;

namespace {

struct DrawingCommand {
  const char* name;
  int (*run)(int argc, char** argv);
};

const DrawingCommand kDrawingCommands[] = {
    {"render", RunRenderCommand},
    {"render-index", RunRenderIndexCommand},
    {"print", RunPrintCommand},
    {"log", RunLogCommand},
};

}  // namespace

int main(int argc, char** argv) {
  SetResourceTable(BuiltInResources());
  for (const DrawingCommand& c : kDrawingCommands)
    if (argc >= 2 && !std::strcmp(argv[1], c.name)) return c.run(argc - 2, argv + 2);
  std::fprintf(stderr, "%s: started by dovrel-tool for render, render-index, print and log\n", kDrawingPartName);
  return kExitUsage;
}
