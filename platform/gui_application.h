#pragma once
#include <string>

// The desktop application object of the reader: made once, before any
// window, with the program's name and its icon (icon resource 101).
void StartGuiApplication(int& argc, char** argv);

// The command line after the program's name, its words joined by blanks, as
// the desktop handed it over (the application's own options removed).
std::u16string ProgramCommandLine();
