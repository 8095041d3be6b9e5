// SPDX-License-Identifier: GPL-3.0-or-later
// The print module is found in the first folder that holds a loadable one
// with its entry point; the reasons come back when none does.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "desktop/printer_loader.h"

namespace dovrel {

namespace {

// These folders stand for the loader's outcomes: one with the real module, one that does not
// exist, and one whose module loads but lacks the entry point.
const QString kBuilt = QStringLiteral(DOVREL_BUILD_DIR);
const QString kMissing = QStringLiteral(DOVREL_TEST_DIR "/no such folder");
const QString kWithoutEntry = QStringLiteral(DOVREL_TEST_DIR "/printer_without_entry");

// The built module comes last in each list, so the folders before it must be passed over without
// ending the search.
TEST(PrinterLoader, FirstFolderWithTheEntryPointWins) {
  const QStringList found[] = {{kBuilt}, {kMissing, kBuilt}, {kWithoutEntry, kBuilt}};
  for (const QStringList& folders : found) {
    SCOPED_TRACE(folders.join(' ').toStdString());
    QString reason;
    EXPECT_NE(LoadPrinterChooser(folders, &reason), nullptr);
  }
}

TEST(PrinterLoader, NoModuleABrokenOneOrNoEntryPointGivesEachReason) {
  QTemporaryDir broken;
  QFile notALibrary(broken.path() + "/dovrel-printer.so");
  ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly) && notALibrary.write("not a library") > 0);
  // Closing writes out the buffered text, so the loader meets a file that exists but is no
  // library.
  notALibrary.close();
  QString reason;
  EXPECT_EQ(LoadPrinterChooser({kMissing, broken.path(), kWithoutEntry}, &reason), nullptr);
  // One reason string has to hold the complaint about each folder, not just the last one tried.
  for (const QString& said : {kMissing + "/dovrel-printer.so: no such file", notALibrary.fileName(),
                              kWithoutEntry + "/dovrel-printer.so: no " + kChoosePrinterSymbol})
    EXPECT_TRUE(reason.contains(said)) << reason.toStdString();
  EXPECT_EQ(LoadPrinterChooser({}, &reason), nullptr);
}

}  // namespace

}  // namespace dovrel
