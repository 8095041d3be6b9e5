// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printer_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace dovrel {

// Finds the print module on disk and resolves its entry point. PrinterModuleFolders gives the
// places to look, in order and without repeats, so that one folder is not tried and reported
// twice. LoadPrinterChooser walks them until a module yields the symbol, gathering a line for each
// failure on the way.
QStringList PrinterModuleFolders() {
  QString programFolder = QCoreApplication::applicationDirPath();
  QStringList folders{programFolder,
                      QDir::cleanPath(programFolder + QStringLiteral("/" DOVREL_PRINTER_FOLDER_FROM_PROGRAM)),
                      QStringLiteral(DOVREL_PRINTER_INSTALL_FOLDER)};
  folders.removeDuplicates();
  return folders;
}

ChoosePrinterFunction LoadPrinterChooser(const QStringList& folders, QString* reason) {
  QStringList failures;
  for (const QString& folder : folders) {
    QString path = folder + QStringLiteral("/" DOVREL_PRINTER_MODULE);
    if (!QFileInfo::exists(path)) {
      failures << path + QStringLiteral(": no such file");
      continue;
    }
    QLibrary module(path);
    if (!module.load()) {
      failures << module.errorString();
      continue;
    }
    // Leaving the scope destroys the QLibrary but does not unload the library, so the pointer
    // stays good.
    if (auto choose = reinterpret_cast<ChoosePrinterFunction>(module.resolve(kChoosePrinterSymbol))) return choose;
    failures << module.fileName() + QStringLiteral(": no ") + QLatin1String(kChoosePrinterSymbol);
    module.unload();
  }
  *reason = failures.join(QStringLiteral("; "));
  return nullptr;
}

}  // namespace dovrel
