// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace dovrel {

// What is wrong with `folder` as the user's runtime folder (XDG_RUNTIME_DIR),
// in words for the user; empty when it is set, a folder, the user's own and
// closed to everyone else.
QString RuntimeFolderProblem(const QString& folder);

}  // namespace dovrel
