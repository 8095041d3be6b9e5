// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store_report.h"

#include <cstdio>

namespace dovrel {

namespace {

// Passes the lesson store's messages to one replaceable reporter, shared by all callers.
void WriteToStderr(const char* message) { std::fprintf(stderr, "%s\n", message); }

StoreReporter g_reporter = WriteToStderr;

}  // namespace

StoreReporter SetStoreReporter(StoreReporter reporter) {
  StoreReporter previous = g_reporter;
  // Null is swapped for the default here, so ReportStoreMessage can call the pointer unchecked.
  g_reporter = reporter ? reporter : WriteToStderr;
  return previous;
}

void ReportStoreMessage(const char* message) { g_reporter(message); }

}  // namespace dovrel
