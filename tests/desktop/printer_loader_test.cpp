// The print module is found in the first folder that holds a loadable one
// with its entry point; the reasons come back when none does.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "desktop/printer_loader.h"

namespace {

const QString kBuilt = QStringLiteral(DOVREL_BUILD_DIR);
const QString kMissing = QStringLiteral(DOVREL_TEST_DIR "/no such folder");
const QString kWithoutEntry = QStringLiteral(DOVREL_TEST_DIR "/printer_without_entry");

TEST(PrinterLoader, FirstFolderWithTheEntryPointWins) {
  const QStringList found[] = {{kBuilt}, {kMissing, kBuilt}, {kWithoutEntry, kBuilt}};
  for (const QStringList& folders : found) {
    SCOPED_TRACE(folders.join(' ').toStdString());
    QString reason;
    EXPECT_NE(LoadPrinterChooser(folders, &reason), nullptr);
  }
}

TEST(PrinterLoader, NoModuleOrNoEntryPointGivesEachReason) {
  QString reason;
  EXPECT_EQ(LoadPrinterChooser({kMissing, kWithoutEntry}, &reason), nullptr);
  EXPECT_TRUE(reason.contains(kMissing)) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QLatin1String(kChoosePrinterSymbol))) << reason.toStdString();
  EXPECT_EQ(LoadPrinterChooser({}, &reason), nullptr);
}

}  // namespace
