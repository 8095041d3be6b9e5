#include "tools/commands.h"
int RunPackCommand(int, char**) { return 2; }
int RunUnpackCommand(int, char**) { return 2; }
