#pragma once

struct AddressHost;

// Check For Updates: the update page's address to the desktop's opener.
void CheckForUpdates(AddressHost& host);
