// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about_commands.h"

#include "dialogs/update_check.h"
#include "shell/host.h"

namespace dovrel {

// Passes what UpdateAddress gives straight to the host, which does the opening.
void CheckForUpdates(AddressHost& host) { host.OpenAddress(UpdateAddress()); }

}  // namespace dovrel
