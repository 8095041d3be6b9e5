// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's PDF as a viewer reads it: text in embedded faces whose words a
// text extractor finds, the lesson's title, no page pictures; a booklet with
// an outline entry for each lesson; the print dialog's page ranges.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "platform/paged_output_qt.h"
#include "shell/lesson_title.h"
#include "shell/printed_lessons.h"
#include "store/packed_text.h"
#include "tests/pdf_qt/pdf_fixture.h"
#include "view/lesson_text.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

// The value of a "Key: value" line of pdfinfo.
QString InfoField(const QString& info, const QString& key) {
  // Multiline, so that ^ and $ stand at each line of the output. A key that is not there gives an
  // empty string, which toInt turns into 0. The key goes into the pattern unescaped, so it has to
  // be plain words.
  QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

struct Lesson {
  std::u32string text;  // in reading order, with its points
  QString title;
};

// The expected side of the comparisons, read from the store and not from a PDF. hidePoints touches
// the title alone; the text keeps its points, which HebrewWords takes off.
Lesson ReadLesson(uint16_t number, bool hidePoints) {
  int error = 0;
  LessonText packed(LoadPackedText(number, &error));
  Lesson lesson;
  // A lesson that did not load stops at the &&, so its text is not read; the failure is reported
  // and the lesson comes back without text.
  EXPECT_TRUE(packed && LessonReadingText(packed, true, &lesson.text));
  lesson.title = QString::fromStdU16String(LessonTitle(packed, hidePoints));
  return lesson;
}

TEST(LessonPdf, IsTextInEmbeddedFacesWhoseWordsAreFound) {
  const struct {
    uint16_t lesson;
    const char16_t* face;
    bool hidePoints;
  } cases[] = {{63, u"Frank Ruehl CLM", false}, {132, u"David CLM", false}, {1, u"Frank Ruehl CLM", true}};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lesson);
    // Each case writes over the same file, so everything about one case is read before the next
    // begins.
    QString path = dir.filePath(QStringLiteral("lesson.pdf"));
    int pages = WritePdf(path, c.lesson, c.lesson, PinnedFont(c.face), c.hidePoints);
    // WritePdf gives -1 on failure, which stops the test before the tools are run on a missing
    // file.
    ASSERT_GE(pages, 1);
    Lesson lesson = ReadLesson(c.lesson, c.hidePoints);

    QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    EXPECT_EQ(InfoField(info, QStringLiteral("Title")), lesson.title);
    EXPECT_FALSE(lesson.title.isEmpty());
    EXPECT_EQ(InfoField(info, QStringLiteral("Author")), QStringLiteral("Dovrel"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Pages")).toInt(), pages) << "the pages the layout gives";

    // pdffonts prints two heading lines before the faces; mid(2) drops them.
    QStringList fonts = Poppler(QStringLiteral("pdffonts"), {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty()) << "no faces: the text is not text";
    for (const QString& font : fonts) {
      QStringList columns = font.split(' ', Qt::SkipEmptyParts);
      ASSERT_GE(columns.size(), 5);
      // Counted from the end, because a type such as "CID TrueType" has a space in it. The last
      // five are embedded, subset, Unicode and the two numbers of the object.
      EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded: " << font.toStdString();
      EXPECT_EQ(columns[columns.size() - 3], QStringLiteral("yes")) << "mapped to Unicode: " << font.toStdString();
    }
    // The list's heading is two lines, the names and a rule, so two newlines mean no picture.
    EXPECT_EQ(Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count('\n'), 2)
        << "a header and no picture";

    QString extracted = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    std::vector<QString> words = HebrewWords(extracted);
    std::vector<QString> expected = HebrewWords(QString::fromUcs4(lesson.text.data(), lesson.text.size()));
    ASSERT_FALSE(expected.empty());
    // Both lists are sorted with repeats kept, so the order of extraction does not matter but a
    // lost or doubled word does.
    EXPECT_EQ(words, expected) << extracted.left(400).toStdString();
    EXPECT_LT(QFileInfo(path).size(), 150 * 1024);
  }
}

TEST(LessonPdf, ABookletOpensOnAnOutlineEntryForEachLesson) {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("booklet.pdf"));
  int pages = WritePdf(path, 59, 62);
  // Four lessons, 59 to 62, with at least a page each.
  ASSERT_GE(pages, 4);
  QString info = Poppler(QStringLiteral("pdfinfo"), {path});
  EXPECT_EQ(InfoField(info, QStringLiteral("Title")), QStringLiteral("Lessons 59-62"));
  EXPECT_EQ(InfoField(info, QStringLiteral("Pages")).toInt(), pages);
  // pdftohtml's XML lists the outline: <item page="N">title</item>.
  QString xml = Poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                      QStringLiteral("-stdout"), QStringLiteral("-q"), path});
  QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
  std::vector<int> firstPages;
  int lesson = 59;
  for (const QRegularExpressionMatch& m : item.globalMatch(xml)) {
    firstPages.push_back(m.captured(1).toInt());
    // The XML escapes a quotation mark, so it is put back before the titles are compared.
    QString title = m.captured(2).replace(QStringLiteral("&#34;"), QStringLiteral("\""));
    // lesson moves on with each entry, so the entries have to come in lesson order: the first is
    // 59, the second 60.
    EXPECT_EQ(title, ReadLesson(static_cast<uint16_t>(lesson++), false).title);
  }
  // Fatal, as front and back below must not be called on an empty list.
  ASSERT_EQ(firstPages.size(), 4u) << xml.left(600).toStdString();
  EXPECT_EQ(firstPages.front(), 1);
  // Equal neighbours pass too; only a lesson that points before the one ahead of it fails.
  EXPECT_TRUE(std::is_sorted(firstPages.begin(), firstPages.end()));
  EXPECT_LT(firstPages.back(), pages + 1);
}

// Only the pages of the ranges reach the paper, each with its own number.
TEST(LessonPdf, ThePrintDialogsPageRangesAreHonoured) {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("ranges.pdf"));
  {
    // The inner block ends the output first and then the writer, so the file is complete before
    // pdfinfo opens it.
    QPdfWriter printer(path);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
    std::unique_ptr<PagedOutput> output = OpenDeviceOutput(&printer);
    ASSERT_TRUE(output);
    // A failed print becomes -1 and misses the bound. The count covers the pages laid out, while
    // the file below holds just the two in the range.
    EXPECT_GE(PrintLessons(*output, 59, 62, PinnedFont(), false).value_or(-1), 4) << "every page is still laid out";
  }
  EXPECT_EQ(InfoField(Poppler(QStringLiteral("pdfinfo"), {path}), QStringLiteral("Pages")).toInt(), 2);
  for (int page : {1, 2}) {
    QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                         QString::number(page), path, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, which would otherwise stand as a last line of its
    // own. Direction marks go as well, since they would spoil the comparison of the number.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format || c == QChar(0x0C); });
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Page 1 of the file is page 2 of the booklet, and page 2 is page 3.
    EXPECT_EQ(lines.last().trimmed(), QString::number(page + 1)) << "the page's own number";
  }
}

}  // namespace

}  // namespace dovrel
