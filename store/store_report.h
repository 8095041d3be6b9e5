// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// How the lesson store tells the user of a damaged block: the reader shows a
// message box, the companion writes to stderr. The store itself knows no
// window.
using StoreReporter = void (*)(const char* message);

// Sets the reporter and returns the one in force before; none restores the
// default, which writes the message as a line to stderr.
StoreReporter SetStoreReporter(StoreReporter reporter);

void ReportStoreMessage(const char* message);

}  // namespace dovrel
