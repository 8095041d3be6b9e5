// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/pdf_qt/pdf_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include "platform/paged_output_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/printed_lessons.h"

namespace dovrel {

namespace {

// Every test here prints the built-in lessons.
class BuiltInLessons final : public ::testing::Environment {
 public:
  // gtest calls this before the first test, so lessons can be loaded from then on.
  void SetUp() override { SetResourceTable(BuiltInResources()); }
};
// Registered during static initialization, before main runs the tests. gtest takes ownership and
// deletes the object, so nothing here may.
const ::testing::Environment* const kLessons = ::testing::AddGlobalTestEnvironment(new BuiltInLessons);

}  // namespace

FontDescription PinnedFont(const char16_t* face) {
  FontDescription font{{}, 0, 1488};
  std::u16string_view name(face);
  // copy writes no terminator and stops one short of the array; the zeros from the initializer end
  // the name, and a longer one is cut.
  name.copy(font.faceName, std::size(font.faceName) - 1);
  return font;
}

int WritePdf(const QString& path, uint16_t first, uint16_t last, const FontDescription& font, bool hidePoints) {
  QByteArray file = path.toLocal8Bit();
  std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(file.constData(), "test");
  // Both an output that cannot be opened and a print without a page count give -1.
  return pdf ? PrintLessons(*pdf, first, last, font, hidePoints).value_or(-1) : -1;
}

QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // A tool that is missing, crashes, takes over a minute or exits with an error fails the test,
  // yet what it printed is still returned.
  bool ran = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  EXPECT_TRUE(ran) << tool.toStdString() << " (poppler-utils, from scripts/install-deps): "
                   << process.errorString().toStdString() << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<QString> HebrewWords(const QString& text) {
  QString letters;
  // Form D splits a presentation form into letter and marks: U+FB2A becomes U+05E9 and U+05C1, and
  // the mark is then dropped.
  for (QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Other_Format) letters += c;
  std::vector<QString> words;
  // Alef to tav only, so spaces, digits, Latin letters and punctuation all end a word.
  static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]+"));
  for (const QRegularExpressionMatch& m : hebrew.globalMatch(letters)) words.push_back(m.captured());
  std::sort(words.begin(), words.end());
  return words;
}

}  // namespace dovrel
