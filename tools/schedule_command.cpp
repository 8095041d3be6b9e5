#include "tools/commands.h"
int RunScheduleCommand(int, char**) { return 2; }
int RunTodayCommand(int, char**) { return 2; }
