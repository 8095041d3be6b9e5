/*
 * Drives a top-level window through Qt events and platform calls and checks which messages come
 * out. There are two places to look: g_noted, read through Of, holds what reached the window
 * procedure, and GetNextMessage hands out what still waits in the queue. Keys, clicks and paints
 * are queued, so they need DispatchPendingMessages before they show in g_noted; sizes, scroll
 * codes, closing and accelerator commands are noted at once. Where the messages of creation would
 * mix in, a test first drains the queue or clears g_noted. The last test needs no window and
 * checks the line numbers given for bad accelerator text.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "platform/accelerators.h"
#include "platform/dialog.h"
#include "tests/platform_windows/window_test_support.h"

namespace {

class WindowMessages : public WindowTest {};

TEST_F(WindowMessages, CreateAndSizeReachTheProcedureDuringCreation) {
  Window* w = MakeWindow(kStyleVisible, 300, 200);
  ASSERT_NE(w, nullptr);
  // Both notes must exist before they are indexed. The size comes packed, width 300 in the low
  // word and height 200 in the high one.
  ASSERT_GE(g_noted.size(), 2u);
  EXPECT_EQ(g_noted[0].message, kMsgCreate);
  EXPECT_EQ(g_noted[1].message, kMsgSize);
  EXPECT_EQ(LowWord(g_noted[1].second), 300);
  EXPECT_EQ(HighWord(g_noted[1].second), 200);
  PixelRect client = GetClientRect(w);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_EQ(FindTopLevelWindow(kTestClass, u"Noting"), w);
  EXPECT_EQ(FindTopLevelWindow(u"noting window", u"Noting"), w) << "class names ignore case";
  EXPECT_EQ(FindTopLevelWindow(kTestClass, u"Other"), nullptr);
  EXPECT_EQ(FindTopLevelWindow(u"HHTaskBar", u""), nullptr);
}

TEST_F(WindowMessages, CreationRefusedByTheProcedureGivesNoWindow) {
  // Only the create message is answered with -1; the rest go to the default procedure, so the
  // refusal is all that differs from a normal creation. MakeWindow keeps no null result, which
  // leaves TearDown nothing to destroy.
  g_windowScript = [](Window* w, uint32_t m, uintptr_t a, intptr_t b) -> intptr_t {
    return m == kMsgCreate ? -1 : DefaultProcedure(w, m, a, b);
  };
  EXPECT_EQ(MakeWindow(), nullptr);
  EXPECT_EQ(CreateTopLevelWindow(u"no such class", u"x", 0, 0, 0, 10, 10, nullptr), nullptr);
}

TEST_F(WindowMessages, KeysBecomeVirtualKeyCodes) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint32_t message;
    uintptr_t code;
    uint8_t mods;
  };
  // Return and Enter share code 0x0D, so the code can't tell them apart. Alt turns the key message
  // into the system one, while F3 keeps its code 0x72.
  const Case cases[] = {
      {Qt::Key_Left, {}, kMsgKeyDown, 0x25, 0},      {Qt::Key_Up, {}, kMsgKeyDown, 0x26, 0},
      {Qt::Key_Right, {}, kMsgKeyDown, 0x27, 0},     {Qt::Key_Down, {}, kMsgKeyDown, 0x28, 0},
      {Qt::Key_PageUp, {}, kMsgKeyDown, 0x21, 0},    {Qt::Key_PageDown, {}, kMsgKeyDown, 0x22, 0},
      {Qt::Key_Home, {}, kMsgKeyDown, 0x24, 0},      {Qt::Key_End, {}, kMsgKeyDown, 0x23, 0},
      {Qt::Key_Return, {}, kMsgKeyDown, 0x0D, 0},    {Qt::Key_Enter, {}, kMsgKeyDown, 0x0D, 0},
      {Qt::Key_F3, {}, kMsgKeyDown, 0x72, 0},        {Qt::Key_F, Qt::ControlModifier, kMsgKeyDown, 'F', kModControl},
      {Qt::Key_F3, Qt::AltModifier, kMsgSystemKeyDown, 0x72, kModAlt},
  };
  Window* w = MakeWindow();
  for (const Case& c : cases) {
    // One window serves all cases, so the queue is emptied of its opening messages and of the
    // previous case's key releases; otherwise the first message read could be one of those.
    ClearMessageQueue();
    QTest::keyPress(w->client, c.key, c.modifiers);
    Message m{};
    // QTest presses the modifier keys before the key itself, so Ctrl+F arrives as Control and then
    // F; the loop reads on until a message is for another key.
    do ASSERT_EQ(GetNextMessage(&m), 1);  // the modifier keys come first
    while (m.first == kKeyControl || m.first == kKeyMenu);
    EXPECT_EQ(m.window, w);
    EXPECT_EQ(m.message, c.message) << c.key;
    EXPECT_EQ(m.first, c.code) << c.key;
    EXPECT_EQ(m.modifiers, c.mods) << c.key;
    // Released with the same modifiers, so that Ctrl or Alt doesn't stay down into the next case.
    QTest::keyRelease(w->client, c.key, c.modifiers);
  }
}

TEST_F(WindowMessages, TranslatingATypingKeyQueuesItsCharacter) {
  Window* w = MakeWindow();
  // The key isn't released, so once its key-down is taken, the next message in the queue is the
  // character that the translation adds.
  QTest::keyPress(w->client, Qt::Key_A, Qt::NoModifier, -1);
  Message down{};
  ASSERT_EQ(GetNextMessage(&down), 1);
  TranslateKeyMessage(down);
  Message typed{};
  ASSERT_EQ(GetNextMessage(&typed), 1);
  EXPECT_EQ(typed.message, kMsgChar);
  EXPECT_EQ(typed.first, u'a');

  // Both earlier messages have been taken by now, so the next one read comes from this call. F1
  // translates to a help message, not to a character.
  TranslateKeyMessage(Message{w, kMsgKeyDown, kKeyF1, 1, 0, 0});
  Message help{};
  ASSERT_EQ(GetNextMessage(&help), 1);
  EXPECT_EQ(help.message, kMsgHelp);
}

TEST_F(WindowMessages, PressesCarryTheirPositionAndTheWheelScrollsLikeArrowKeys) {
  Window* w = MakeWindow();
  QTest::mouseClick(w->client, Qt::LeftButton, {}, QPoint(30, 150));
  DispatchPendingMessages();
  ASSERT_EQ(Of(kMsgPenDown).size(), 1u);
  EXPECT_EQ(LowWord(Of(kMsgPenDown)[0].second), 30);
  EXPECT_EQ(HighWord(Of(kMsgPenDown)[0].second), 150);

  // An angle of 120 is one notch, down when negative. It becomes one arrow key press for each line
  // in Qt's wheel setting, so three key-downs when wheelScrollLines is 3. The 60 sent next adds
  // none.
  QWheelEvent down(QPointF(10, 10), w->client->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->client, &down);
  QWheelEvent halfUp(QPointF(10, 10), w->client->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 60), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->client, &halfUp);  // half a notch moves nothing yet
  DispatchPendingMessages();
  std::vector<Noted> keys = Of(kMsgKeyDown);
  ASSERT_EQ(static_cast<int>(keys.size()), QApplication::wheelScrollLines());
  for (const Noted& k : keys) EXPECT_EQ(k.first, kKeyDown);
}

TEST_F(WindowMessages, ScrollBarActionsBecomeScrollCodesAndTheProgramKeepsTheThumb) {
  Window* w = MakeWindow(kStyleVisible | kStyleVerticalScrollBar, 300, 200);
  QScrollBar* bar = w->scrollBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetClientRect(w).right, 300 - GetSystemMetric(kMetricVerticalScrollBarWidth));
  SetVerticalScrollBar(w, 50, 10);
  struct Case {
    QAbstractSlider::SliderAction action;
    uint16_t code;
  };
  const Case cases[] = {
      {QAbstractSlider::SliderSingleStepSub, kScrollLineUp},   {QAbstractSlider::SliderSingleStepAdd, kScrollLineDown},
      {QAbstractSlider::SliderPageStepSub, kScrollPageUp},     {QAbstractSlider::SliderPageStepAdd, kScrollPageDown},
      {QAbstractSlider::SliderToMinimum, kScrollTop},          {QAbstractSlider::SliderToMaximum, kScrollBottom},
  };
  for (const Case& c : cases) {
    g_noted.clear();
    // The action reaches the procedure during this call, so nothing is dispatched. Neither the bar
    // nor the default procedure moves the thumb, which is why the position is still 10 after each
    // case.
    bar->triggerAction(c.action);
    ASSERT_EQ(Of(kMsgVerticalScroll).size(), 1u);
    EXPECT_EQ(LowWord(Of(kMsgVerticalScroll)[0].first), c.code);
    EXPECT_EQ(GetVerticalScrollPosition(w), 10) << "only the program moves the thumb";
  }
  // A drag to 30 and its release give three codes in this order: track and position, both with 30
  // in the high word, then the end code.
  g_noted.clear();
  bar->setSliderDown(true);
  bar->setSliderPosition(30);
  bar->setSliderDown(false);
  std::vector<Noted> s = Of(kMsgVerticalScroll);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(LowWord(s[0].first), kScrollThumbTrack);
  EXPECT_EQ(static_cast<int16_t>(HighWord(s[0].first)), 30);
  EXPECT_EQ(LowWord(s[1].first), kScrollThumbPosition);
  EXPECT_EQ(static_cast<int16_t>(HighWord(s[1].first)), 30);
  EXPECT_EQ(LowWord(s[2].first), kScrollEnd);
}

TEST_F(WindowMessages, ScrollBarRangeAndPositionAreKept) {
  Window* w = MakeWindow(kStyleVisible | kStyleVerticalScrollBar);
  SetVerticalScrollBar(w, 40, 55);
  EXPECT_EQ(GetVerticalScrollMaximum(w), 40);
  EXPECT_EQ(GetVerticalScrollPosition(w), 40) << "clamped to the range";
  // A range of 0 leaves nothing to scroll, which disables the bar.
  SetVerticalScrollBar(w, 0, 0);
  EXPECT_FALSE(w->scrollBar->isEnabled());
}

TEST_F(WindowMessages, TheCloseButtonDestroysTheWindow) {
  Window* w = MakeWindow();
  // Closing the frame notes a close message, and the default procedure answers it by destroying
  // the window. The pointer stays in made_, so TearDown passes the dead window to DestroyWindow
  // again.
  w->frame->close();
  ASSERT_EQ(Of(kMsgClose).size(), 1u);
  ASSERT_EQ(Of(kMsgDestroy).size(), 1u);
  EXPECT_FALSE(IsWindowAlive(w));
  EXPECT_EQ(FindTopLevelWindow(kTestClass, u"Noting"), nullptr);
  EXPECT_FALSE(PostMessage(w, kMsgCommand, 1, 0)) << "a dead window takes no messages";
  DispatchPendingMessages();
}

TEST_F(WindowMessages, ResizesBecomeSizeMessages) {
  Window* w = MakeWindow();
  g_noted.clear();
  MoveWindow(w, 20, 20, 260, 180, true);
  PixelRect outer = GetWindowRect(w), client = GetClientRect(w);
  EXPECT_EQ(outer.right - outer.left, 260) << "moves place the whole window";
  EXPECT_EQ(outer.bottom - outer.top, 180);
  // The size message carries the client area, not the 260 by 180 of the whole window. The last one
  // is compared, so a resize may send more than one.
  ASSERT_FALSE(Of(kMsgSize).empty());
  EXPECT_EQ(LowWord(Of(kMsgSize).back().second), client.right);
  EXPECT_EQ(HighWord(Of(kMsgSize).back().second), client.bottom);
  g_noted.clear();
  MoveWindow(w, 40, 40, 260, 180, false);
  EXPECT_TRUE(Of(kMsgSize).empty()) << "a move without a new size sends none";
}

TEST_F(WindowMessages, InvalidatingBringsAPaintWithErase) {
  Window* w = MakeWindow();
  // Uses up the paint that the new window itself asks for, so that the single paint and erase
  // counted below belong to InvalidateWindow.
  DispatchPendingMessages();
  g_noted.clear();
  InvalidateWindow(w, nullptr, true);
  DispatchPendingMessages();
  ASSERT_EQ(Of(kMsgPaint).size(), 1u);
  ASSERT_EQ(Of(kMsgEraseBackground).size(), 1u);
  EXPECT_EQ(reinterpret_cast<Surface*>(Of(kMsgEraseBackground)[0].first), GetWindowSurface(w));
  g_noted.clear();
  DispatchPendingMessages();
  EXPECT_TRUE(Of(kMsgPaint).empty()) << "painted windows wait for the next invalidation";
}

TEST_F(WindowMessages, DrawingOnTheSurfaceAtAnyMomentShowsInTheWindow) {
  Window* w = MakeWindow();
  // Lets the opening paint and erase pass first, as an erase after FillRect could cover the red.
  // The drawing is then made outside a paint message: (20, 20) lies in the rectangle from (10, 10)
  // to (60, 40), and (100, 100) on the untouched white.
  DispatchPendingMessages();
  Surface* s = GetWindowSurface(w);
  Brush* red = CreateSolidBrush(MakeColour(255, 0, 0));
  FillRect(s, PixelRect{10, 10, 60, 40}, red);
  DeleteBrush(red);
  QImage shown = w->client->grab().toImage();
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(100, 100), QColor(255, 255, 255));
}

TEST_F(WindowMessages, PostedMessagesComeInOrderAndQuitEndsTheLoop) {
  Window* w = MakeWindow();
  DispatchPendingMessages();
  PostMessage(w, kMsgCommand, 108, 0);
  PostMessage(w, kMsgCommand, 109, 0);
  // Quitting doesn't overtake the two commands: they are read first, and then GetNextMessage
  // returns 0 with the exit code 3 in first.
  PostQuit(3);
  Message m{};
  ASSERT_EQ(GetNextMessage(&m), 1);
  EXPECT_EQ(m.first, 108u);
  ASSERT_EQ(GetNextMessage(&m), 1);
  EXPECT_EQ(m.first, 109u);
  EXPECT_EQ(GetNextMessage(&m), 0);
  EXPECT_EQ(m.first, 3u);
}

TEST_F(WindowMessages, AcceleratorsTurnShortcutsIntoCommands) {
  AcceleratorTable table;
  ASSERT_EQ(ParseAcceleratorTable("; shortcuts\nCtrl+F 40006\nAlt+F3 116\nF3 117\nCtrl+Home 108\n", &table), 0);
  Window* w = MakeWindow();
  struct Case {
    uint32_t message;
    uint16_t key;
    uint8_t modifiers;
    int command;  // -1: not taken
  };
  // Modifiers must match exactly: F3 alone is 117 and Alt+F3 is 116, but Ctrl+F3 is in no line of
  // the table and isn't taken. A key release isn't taken either, even for F3.
  const Case cases[] = {
      {kMsgKeyDown, 'F', kModControl, 40006}, {kMsgSystemKeyDown, kKeyF3, kModAlt, 116},
      {kMsgKeyDown, kKeyF3, 0, 117},          {kMsgKeyDown, kKeyHome, kModControl, 108},
      {kMsgKeyDown, 'F', 0, -1},              {kMsgKeyDown, kKeyF3, kModControl, -1},
      {kMsgKeyUp, kKeyF3, 0, -1},
  };
  for (const Case& c : cases) {
    g_noted.clear();
    bool taken = TranslateAcceleratorMessage(nullptr, &table, Message{w, c.message, c.key, 1, c.modifiers, 0});
    EXPECT_EQ(taken, c.command >= 0) << c.key;
    if (c.command >= 0) {
      ASSERT_EQ(Of(kMsgCommand).size(), 1u);
      EXPECT_EQ(LowWord(Of(kMsgCommand)[0].first), c.command);
    }
  }
  EXPECT_FALSE(TranslateAcceleratorMessage(w, nullptr, Message{w, kMsgKeyDown, kKeyF3, 1, 0, 0}));
}

TEST(AcceleratorTables, NameTheFirstBadLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"Ctrl+F\n", 1}, {"; Exit\nCtrl+Q 0\n", 2}, {"F3 117\nF25 3\n", 2}, {"\nCtrl+F \"40006\"\n", 2},
      {"Hyper+F 1\n", 1}, {"F3 117\nCtrl+F 40006 1\n", 2},
  };
  for (const Case& c : cases) {
    AcceleratorTable table;
    EXPECT_EQ(ParseAcceleratorTable(c.text, &table), c.line) << c.text;
  }
}

}  // namespace
