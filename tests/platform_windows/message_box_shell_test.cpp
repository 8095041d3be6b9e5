/*
 * Checks message boxes, the opening of addresses, some small platform services and the full-screen
 * flags. While recording is on, boxes are answered from a queue and addresses are noted, so
 * nothing waits for a user; each recording is stopped at the end of its test. One test leaves
 * recording off and presses the buttons of a real modal box from a timer.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "tests/platform_windows/window_test_support.h"

namespace {

class MessageBoxes : public WindowTest {};

TEST_F(MessageBoxes, QueuedAnswersAreReturnedAndTheBoxesNoted) {
  Window* owner = MakeWindow();
  StartRecordingMessageBoxes();
  // One answer serves the first of three boxes. With the queue empty, a box with only OK answers
  // OK and a box with Cancel answers Cancel.
  QueueMessageBoxAnswer(kAnswerNo);
  EXPECT_EQ(ShowMessageBox(owner, u"Remove?", u"Bookmark", kMessageBoxYesNoCancel | kMessageBoxIconWarning), 7);
  EXPECT_EQ(ShowMessageBox(nullptr, u"Not Found!", u"", kMessageBoxOk), kAnswerOk);
  EXPECT_EQ(ShowMessageBox(nullptr, u"Again?", u"", kMessageBoxYesNoCancel), kAnswerCancel) << "none queued";
  const std::vector<ShownMessageBox>& shown = RecordedMessageBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].owner, owner);
  EXPECT_EQ(shown[0].text, u"Remove?");
  EXPECT_EQ(shown[0].caption, u"Bookmark");
  EXPECT_EQ(shown[0].style, kMessageBoxYesNoCancel | kMessageBoxIconWarning);
  StopRecordingMessageBoxes();
}

TEST_F(MessageBoxes, TheRealBoxAnswersWithTheButtonPressed) {
  struct Case {
    QMessageBox::StandardButton press;
    int answer;
  };
  // The answers are plain numbers, so the test fails if the values of the constants shift.
  const Case cases[] = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}};
  Window* owner = MakeWindow();
  for (const Case& c : cases) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    // ShowMessageBox does not return until the box is answered, so the click has to be arranged
    // beforehand; the timer fires once the box's event loop runs. The captured locals are still
    // alive then.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      parent = box->parentWidget();
      box->button(c.press)->click();
    });
    EXPECT_EQ(ShowMessageBox(owner, u"Remove?", u"Bookmark", kMessageBoxYesNoCancel | kMessageBoxIconError), c.answer);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(parent, owner->frame.data()) << "the box belongs to its owner";
  }
}

TEST(Shell, OpeningAnAddressIsRecordedInTests) {
  StartRecordingShellOpens();
  OpenInShell(nullptr, u"Open", u"https://example.org/cgi-bin/upgrade?p=arm/A+%2D&v=1");
  // Only the "Open" request is expected in the record, with its escapes and plus sign untouched.
  OpenInShell(nullptr, u"Print", u"https://example.org/other");
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
  EXPECT_EQ(RecordedShellOpens()[0], u"https://example.org/cgi-bin/upgrade?p=arm/A+%2D&v=1");
  StopRecordingShellOpens();
}

TEST(Shell, VersionPathCaseAndHeap) {
  PlatformVersion v = ReadPlatformVersion();
  // Any version below 4.21 passes: 4.20 does, 4.21 and 5.0 do not.
  EXPECT_TRUE(v.major < 4 || (v.major == 4 && v.minor < 21));
  char16_t path[260];
  int n = ReadProgramPath(path, 260);
  EXPECT_GT(n, 0);
  EXPECT_EQ(path[0], u'/');
  // Room for three characters gives a result of 2, which leaves one place for the terminator.
  EXPECT_EQ(ReadProgramPath(path, 3), 2);
  EXPECT_EQ(CompareTextIgnoringCase(u"/TODAY", u"/today"), 0);
  EXPECT_NE(CompareTextIgnoringCase(u"/today ", u"/today"), 0);

  // One allocation is granted, then both kinds of allocation fail. Passing -1 lifts the limit
  // again, which the zeroed block further down depends on.
  FailAllocationsAfter(1);
  void* granted = AllocateBlock(16);
  EXPECT_NE(granted, nullptr);
  EXPECT_EQ(AllocateBlock(16), nullptr);
  EXPECT_EQ(AllocateZeroedBlock(16), nullptr);
  FailAllocationsAfter(-1);
  ReleaseBlock(granted);
  auto* zeroed = static_cast<unsigned char*>(AllocateZeroedBlock(8));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(zeroed[7], 0);
  ReleaseBlock(zeroed);
}

class FullScreen : public WindowTest {};

TEST_F(FullScreen, TheShellFlagsMapToTheWindowsState) {
  Window* w = MakeWindow();
  // Hiding the input panel alone must not count as full screen.
  SetShellFullScreen(w, kFullScreenHideInputPanel);
  EXPECT_FALSE(IsWindowFullScreen(w));
  SetShellFullScreen(w, 0x2a);
  EXPECT_TRUE(IsWindowFullScreen(w));
  SetShellFullScreen(w, kFullScreenShowTaskBar);
  EXPECT_FALSE(IsWindowFullScreen(w));
}

}  // namespace
