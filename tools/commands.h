// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// Each subcommand of dovrel-tool takes its own arguments (after the name) and
// returns the exit status. Render, render-index and print run in the drawing
// part (tools/drawing_part.h).
int RunScheduleCommand(int argc, char** argv);
int RunTodayCommand(int argc, char** argv);
int RunPackCommand(int argc, char** argv);
int RunUnpackCommand(int argc, char** argv);
int RunRenderCommand(int argc, char** argv);
int RunRenderIndexCommand(int argc, char** argv);
int RunCompileCommand(int argc, char** argv);  // in tools/authoring/compile_command.cpp
int RunLessonCommand(int argc, char** argv);
int RunIndexCommand(int argc, char** argv);
int RunSearchCommand(int argc, char** argv);
int RunPrintCommand(int argc, char** argv);
int RunLogCommand(int argc, char** argv);  // links the desktop's printing

}  // namespace dovrel
