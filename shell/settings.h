#pragma once
#include <cstddef>

#include "state/app_state.h"

struct ReaderHost;

// Fills the app state from the settings store (start-up).
void LoadSettings(AppState& app);
// Writes the settings, the view's top line and the bookmarks, releases the
// view and the list, and posts the quit message (the end of every run). Only
// the first call after a complete load writes anything.
void SaveSettingsAndQuit(AppState& app, ReaderHost& host);
// Out of memory: the message, then the save and quit through this host.
void InstallAbortHandler(AppState& app, ReaderHost& host);
// A heap block, or none after telling the user and ending the run with saving.
void* AllocateOrAbort(size_t size);

void InitBookmarks(AppState& app);
void LoadBookmarks(AppState& app);
void SaveBookmarks(AppState& app);
void FreeBookmarks(AppState& app);
