// The reader's entry: desktop options first, then the program.
#include <cstdio>
#include <cstring>

#include "platform/gui_application.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/startup.h"

namespace {

const char kUsage[] =
    "usage: dovrel [/today | --today]\n"
    "\n"
    "Opens the reader on today's lesson, or on the lesson picked by hand in an\n"
    "earlier run, where reading stopped. A second start while one runs hands\n"
    "over to it.\n"
    "\n"
    "  /today, --today  open today's lesson, even after a lesson picked by hand\n"
    "  --help           this text\n"
    "  --version        the program's version\n";

}  // namespace

int main(int argc, char** argv) {
  // Help and version are answered before the graphical start, so they print and end without
  // opening a window. The first of them on the line wins, and "-h" counts as "--help".
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("Dovrel %s\n", DOVREL_VERSION);
      return 0;
    }
  }
  SetResourceTable(BuiltInResources());
  StartGuiApplication(argc, argv);
  std::u16string commandLine = ProgramCommandLine();
  // Turns the long spelling into the one form handed on. The whole command line must equal
  // "--today"; with another argument beside it the text passes unchanged.
  if (commandLine == u"--today") commandLine = u"/today";
  return RunProgram(commandLine);
}
