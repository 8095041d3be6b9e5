// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

namespace dovrel {

// The program's icon at each size it was drawn at: icon group 101 lists the
// sizes, each an icon resource of that number. None without the group.
QIcon ProgramIcon();

}  // namespace dovrel
