#pragma once
#include <cstdint>
#include <string>

struct Window;

// One running copy per user. The first copy that makes a window, or that
// looks for a window of a running copy and finds none, holds a lock file and
// answers on a local socket in the user's runtime folder (a path that only
// the user can reach, never the abstract socket namespace). A lock left by a
// copy that died is taken over. Later copies reach the first one's top-level
// windows through it: finding one, asking whether it is in front, sending it
// command 108 (and waiting until it has been handled), the close request
// 1023, and bringing it forward. Any other message from outside is ignored.

// Takes the lock and starts answering, once; false when another live copy
// holds the lock. A runtime folder that cannot hold the lock leaves every
// copy on its own.
bool StartInstanceChannel();

// Used by the window functions for windows of another copy.
Window* FindWindowOfRunningCopy(const std::u16string& className, const std::u16string& title);
Window* ForegroundWindowOfRunningCopy();
void BringRunningCopyForward(Window* window);
intptr_t SendToRunningCopy(Window* window, uint32_t message, uintptr_t first, intptr_t second);

// Where the lock and the socket live (tests).
std::string InstanceChannelFolder();
