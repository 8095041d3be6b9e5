// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "shell/host.h"

class QWidget;

namespace dovrel {

// The print dialog from the print module, which is loaded on the first print
// so that starting the reader does not pay for it; the chosen printer's
// pages, which keep the printer until they end.
PrinterPages ChoosePrinterPages(QWidget* parent, std::u16string_view documentName);

}  // namespace dovrel
