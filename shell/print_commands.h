// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

struct AppState;
struct ReaderHost;

// File > Print: the lesson on screen onto the pages of the printer the host
// lets the user choose. A printer that cannot be had or printed on is said
// in a message box.
void PrintLesson(AppState& app, ReaderHost& host);

// File > Export as PDF: the lessons and the file the host lets the user
// choose, written as the print lays them out. A failure is said in a message
// box; cancelling writes nothing.
void ExportLessonsAsPdf(AppState& app, ReaderHost& host);

}  // namespace dovrel
