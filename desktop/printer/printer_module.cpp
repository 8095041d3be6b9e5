// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's only use of Qt Print Support, kept out of the program so that
// its library is loaded on the first print and not at every start.
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include <memory>
#include <type_traits>

#include "desktop/printer/printer_entry.h"

namespace dovrel {

extern "C" Q_DECL_EXPORT QPagedPaintDevice* dovrel_choose_printer(QWidget* parent, const QString& documentName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(documentName);
  QPrintDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer.release();
}

static_assert(std::is_same_v<decltype(&dovrel_choose_printer), ChoosePrinterFunction>);

}  // namespace dovrel
