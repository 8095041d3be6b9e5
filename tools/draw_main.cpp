// The companion's drawing part: dovrel-tool hands its drawing commands to
// this program, so that only they load Qt.
#include <cstdio>
#include <cstring>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/drawing_part.h"

namespace {

struct DrawingCommand {
  const char* name;
  int (*run)(int argc, char** argv);
};

const DrawingCommand kDrawingCommands[] = {
    {"render", RunRenderCommand},
    {"render-index", RunRenderIndexCommand},
    {"print", RunPrintCommand},
};

}  // namespace

int main(int argc, char** argv) {
  SetResourceTable(BuiltInResources());
  for (const DrawingCommand& c : kDrawingCommands)
    if (argc >= 2 && !std::strcmp(argv[1], c.name)) return c.run(argc - 2, argv + 2);
  std::fprintf(stderr, "%s: started by dovrel-tool for render, render-index and print\n", kDrawingPartName);
  return kExitUsage;
}
