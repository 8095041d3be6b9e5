// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader and the print module agree on: the module's one entry
// point, a printer the user chose in the print dialog over parent, or null
// when the user cancelled. The caller owns the printer.
class QPagedPaintDevice;
class QString;
class QWidget;

namespace dovrel {

using ChoosePrinterFunction = QPagedPaintDevice* (*)(QWidget* parent, const QString& documentName);
constexpr char kChoosePrinterSymbol[] = "dovrel_choose_printer";

}  // namespace dovrel
