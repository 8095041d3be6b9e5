// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

#include <string>

namespace dovrel {

// Writing the settings file whole or not at all. Every write, the flush to
// the disk and the close are checked, and a file is only put in place once
// all of it is on the disk: a full disk leaves the old file as it was.

// Writes `bytes` to a temporary beside `path` (its name and six letters and
// digits) with permissions `mode`, then renames it over `path`. On failure
// the temporary is gone and `path` is untouched.
bool ReplaceWhole(const std::string& path, const std::string& bytes, mode_t mode, std::string* reason);

// Copies the file at `from` to `to`, which must not exist yet; a copy that
// fails midway is removed.
bool CopyWhole(const std::string& from, const std::string& to, std::string* reason);

// Removes the temporaries that saves killed midway left beside `path`:
// plain files of the user's, named as ReplaceWhole names them.
void RemoveStaleTemporaries(const std::string& path);

// The folder of a file's path: "." for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace dovrel
