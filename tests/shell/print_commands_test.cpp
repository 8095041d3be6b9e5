// SPDX-License-Identifier: GPL-3.0-or-later
// Print and Export as PDF: the host only chooses where the pages go; the
// lessons are laid out onto them here, and a failure is said here.
#include "shell/print_commands.h"

#include "shell/commands.h"
#include "shell/lesson_title.h"
#include "shell/studied.h"
#include "textcode/translatable.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/test_surface.h"

namespace dovrel {

namespace {

// Runs the print and export commands against outputs that only count. Each test queues on the fake
// host what its chooser is to hand back, runs the command, then reads what was asked of the host
// and what the output recorded. The counts live in a Record owned by the test, because the output
// itself is moved into the host and is out of the test's reach afterwards. A failure has to show
// up as one question with the right text, and a cancelled choice as none.
constexpr int kPageWidth = 480;
constexpr int kPageHeight = 640;

// Pages on a test surface that count what was put out and end as told.
class CountedPages final : public PagedOutput {
 public:
  struct Record {
    int pages = 0;
    int outlineEntries = 0;
    std::u16string title;
    bool finished = false;
  };
  // Keeps a reference to the record, so the record must outlive the pages; the tests declare it
  // before handing the pages over.
  CountedPages(Record& record, bool finishes, std::string finishReason = {})
      : record_(record), finishes_(finishes), finishReason_(std::move(finishReason)), surface_(CreateTestSurface()) {}
  ~CountedPages() override { DestroyTestSurface(surface_); }

  Surface* PageSurface(int* width, int* height) override {
    *width = kPageWidth;
    *height = kPageHeight;
    return surface_;
  }
  void EmitPage() override { ++record_.pages; }
  int PagesEmitted() const override { return record_.pages; }
  bool Finish(std::string* reason) override {
    record_.finished = true;
    // The reason is written only on failure and only when the caller asked for one; left empty, it
    // stands for a system that gave no reason.
    if (!finishes_ && reason) *reason = finishReason_;
    return finishes_;
  }
  void SetTitle(std::u16string_view title) override { record_.title = title; }
  void AddOutlineEntry(std::u16string_view) override { ++record_.outlineEntries; }

 private:
  Record& record_;
  bool finishes_;
  std::string finishReason_;
  Surface* surface_;
};

const std::u16string kNotPrinted = TRANSLATABLE("Message", "The lesson could not be printed");
const std::u16string kNotWritten = TRANSLATABLE("Message", "The lessons could not be written to that file");

using Printing = ShellTest;

TEST_F(Printing, TheLessonOnScreenGoesOntoThePrintersPages) {
  OpenOn(12);
  CountedPages::Record record;
  Host().printers.push_back({PagesChoice::kChosen, std::make_unique<CountedPages>(record, true)});
  EXPECT_TRUE(Command(kCommandPrint));
  EXPECT_EQ(Host().printed, std::vector<std::u16string>{LessonTitle(View().text, false)});
  EXPECT_GT(record.pages, 0);
  EXPECT_EQ(record.title, LessonTitle(View().text, false));
  EXPECT_TRUE(Host().questions.empty());
}

// Cancelling says nothing; no printer, or one that cannot be painted on, is said.
TEST_F(Printing, OnlyAFailedPrintIsSaid) {
  const struct {
    PagesChoice choice;
    size_t questions;
  } cases[] = {{PagesChoice::kCancelled, 0}, {PagesChoice::kUnavailable, 1}, {PagesChoice::kChosen, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    // Opening puts a fresh fake host in place, so the questions counted below belong to this case
    // alone.
    OpenOn(12);
    // No case gets pages, so the kChosen one is a printer that was picked but gives nothing to
    // paint on, and that has to be said like a missing printer.
    Host().printers.push_back({c.choice, nullptr});
    Command(kCommandPrint);
    ASSERT_EQ(Host().questions.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(Host().questions[0].text, kNotPrinted);
    }
  }
}

TEST_F(Printing, ExportWritesTheChosenLessonsAndEndsTheFile) {
  OpenOn(12);
  CountedPages::Record record;
  // The range takes in both ends: 5 to 7 is lessons 5, 6 and 7, hence three outline entries and at
  // least three pages below.
  PdfPages pdf{PagesChoice::kChosen, {5, 7}, std::make_unique<CountedPages>(record, true), {}};
  Host().pdfFiles.push_back(std::move(pdf));
  EXPECT_TRUE(Command(kCommandExportPdf));
  ASSERT_EQ(Host().exported.size(), 1u);
  // The host is told the lesson on screen, 12, although the range it hands back does not contain
  // it.
  EXPECT_EQ(Host().exported[0].lesson, 12);
  EXPECT_EQ(Host().exported[0].today, LearnerToday(app_));
  EXPECT_EQ(record.outlineEntries, 3);
  EXPECT_GE(record.pages, 3);
  EXPECT_TRUE(record.finished);
  EXPECT_TRUE(Host().questions.empty());
}

// A file that cannot be opened or ended is said, with the system's reason
// when there is one; cancelling writes and says nothing.
TEST_F(Printing, AFailedExportIsSaidWithItsReason) {
  const std::u16string withReason =
      MessageWithArguments(TRANSLATABLE("Message", "The lessons could not be written to that file: %1"), {u"disk full"});
  const struct {
    PagesChoice choice;
    bool opens, finishes;
    std::string reason;
    std::u16string said;  // empty for nothing said
  } cases[] = {
      {PagesChoice::kCancelled, false, false, "", u""},
      {PagesChoice::kUnavailable, false, false, "", kNotWritten},
      {PagesChoice::kUnavailable, false, false, "disk full", withReason},
      {PagesChoice::kChosen, true, false, "disk full", withReason},
      {PagesChoice::kChosen, true, false, "", kNotWritten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason + (c.opens ? " opens" : " does not open"));
    OpenOn(12);
    CountedPages::Record record;
    PdfPages pdf{c.choice, {12, 12}, nullptr, {}};
    // The reason travels by one of two ways: a file that opened gives it from Finish, one that did
    // not open carries it in pdf.reason. Both must end in the same message.
    if (c.opens) pdf.pages = std::make_unique<CountedPages>(record, c.finishes, c.reason);
    else pdf.reason = c.reason;
    Host().pdfFiles.push_back(std::move(pdf));
    Command(kCommandExportPdf);
    ASSERT_EQ(Host().questions.size(), c.said.empty() ? 0u : 1u);
    if (!c.said.empty()) {
      EXPECT_EQ(Host().questions[0].text, c.said);
    }
  }
}

}  // namespace

}  // namespace dovrel
