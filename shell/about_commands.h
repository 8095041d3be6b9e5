#pragma once

struct ReaderHost;

// Check For Updates: the update page's address to the desktop's opener.
void CheckForUpdates(ReaderHost& host);
