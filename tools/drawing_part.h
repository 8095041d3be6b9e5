// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// The commands that draw (render, render-index, print) live in a program of
// their own, the only part of the companion that loads Qt: the others start
// without it.
constexpr char kDrawingPartName[] = "dovrel-tool-draw";

// Runs the drawing part in this process's place with the same arguments
// (the command's name first after the program's); returns only when it
// cannot be started, with the exit status after saying why.
int HandToDrawingPart(char** argv);

}  // namespace dovrel
