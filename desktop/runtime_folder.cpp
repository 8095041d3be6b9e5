// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace dovrel {

// Tests the folder step by step and words the first fault found, so that the owner and mode are
// read only after stat() has succeeded.
QString RuntimeFolderProblem(const QString& folder) {
  if (folder.isEmpty()) return QStringLiteral("XDG_RUNTIME_DIR is not set");
  struct stat s {};
  if (stat(QFile::encodeName(folder).constData(), &s) != 0 || !S_ISDIR(s.st_mode))
    return QStringLiteral("the runtime folder %1 is missing").arg(folder);
  if (s.st_uid != geteuid()) return QStringLiteral("the runtime folder %1 is not yours").arg(folder);
  // 077 covers the group's and others' bits: 0700 passes, 0750 does not.
  if (s.st_mode & 077) return QStringLiteral("the runtime folder %1 is open to other users").arg(folder);
  return {};
}

}  // namespace dovrel
