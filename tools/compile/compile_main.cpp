// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-compile: the build's lesson compiler, the same code as
// `dovrel-tool compile`. It runs before the built-in resources exist.
#include "tools/authoring/compile_command.h"

using namespace dovrel;

int main(int argc, char** argv) { return RunCompileCommand(argc - 1, argv + 1); }
