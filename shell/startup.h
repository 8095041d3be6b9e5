#pragma once
#include <string>

// The program: start-up, the message loop and the exit code. `commandLine` is
// the whole command line after the program's name ("/today" or empty).
int RunProgram(const std::u16string& commandLine);
