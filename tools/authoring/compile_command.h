// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// `compile OUTDIR ID:SOURCE...`: compiles each lesson source (or, for ID
// 32767, the index source) and writes its packed-data resource to
// OUTDIR/ID.res. The first error is printed as FILE:LINE:COLUMN: MESSAGE and
// ends the run with status 1; nothing is written for that source.
// dovrel-tool runs it as its compile subcommand, the build as dovrel-compile.
int RunCompileCommand(int argc, char** argv);

}  // namespace dovrel
