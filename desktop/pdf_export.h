// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "shell/host.h"

class QWidget;

namespace dovrel {

// File > Export as PDF's choices: which lessons around `lesson`, then which
// file (a PDF is suggested by the lessons' numbers), opened for writing.
// Cancelling either dialog opens nothing.
PdfPages ChoosePdfFile(QWidget* parent, uint16_t lesson, int32_t today);

// The file name first offered for lessons first..last.
QString SuggestedPdfName(int first, int last);

}  // namespace dovrel
