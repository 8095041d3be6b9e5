#pragma once
#include <QString>

#include "state/app_state.h"

class QWidget;

// File > Export as PDF: which lessons, then which file (a PDF is suggested
// by the lessons' numbers), then the lessons written there as the print
// lays them out. A failure is said in a message box; cancelling either
// dialog writes nothing.
void ExportLessonsAsPdf(QWidget* parent, const AppState& app);

// The file name first offered for lessons first..last.
QString SuggestedPdfName(int first, int last);
