// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

struct AddressHost;

// Check For Updates: the update page's address to the desktop's opener.
void CheckForUpdates(AddressHost& host);

}  // namespace dovrel
