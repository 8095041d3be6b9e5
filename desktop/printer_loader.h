// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include "desktop/printer/printer_entry.h"

namespace dovrel {

// Where the print module is looked for: beside the program (the build
// folder), then where it is installed, both as found from the program and at
// the installed prefix.
QStringList PrinterModuleFolders();

// The print module's entry point from the first folder that holds a module
// that loads; null when none does, with every folder's failure in reason.
// A loaded module stays loaded: the next print finds it at once.
ChoosePrinterFunction LoadPrinterChooser(const QStringList& folders, QString* reason);

}  // namespace dovrel
