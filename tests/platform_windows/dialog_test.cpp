/*
 * Runs dialogs from text templates and checks their layout, the messages their procedure receives
 * and the behaviour of their controls. A test opens a dialog through RunWith, or directly when it
 * needs to act during initialisation, and works on it while the dialog's loop runs. Messages are
 * noted along the way and read back with Of once the run has returned. g_dialogScript supplies the
 * answers of the dialog procedure, so it has to be set before the dialog starts. Clicks and keys
 * go to the Qt widgets behind the controls, while results are mostly read through the platform
 * functions.
 */
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <climits>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "tests/platform_windows/window_test_support.h"

namespace {

// Shared by the tests that use RunWith, so changed ids, positions or styles reach many
// expectations. Positions and sizes are in dialog units. One list is sorted and the other is not,
// so both kinds of insertion can be tested side by side.
const char kTemplate[] = R"(dialog 100 80 "Test Dialog" centre okbutton
font 8 "System"
text -1 7 7 50 8 noprefix "A&B"
text -1 7 16 50 8 "&Search"
edit 1013 7 21 80 12 right border autohscroll
list 1001 7 40 40 30 sorted notify vscroll border
list 1006 50 40 40 30 notify
radio 1004 60 7 30 10 "224"
radio 1005 60 19 30 10 "5D0"
ownerdraw 1025 7 72 60 8 tabstop "http://example.org"
)";

// Runs the test template; `body` runs once the dialog is initialised and the
// loop is running, then the dialog is ended with `result` unless body did.
intptr_t RunWith(std::function<void(Window*)> body, intptr_t parameter = 0) {
  Window* dialog = nullptr;
  Script previous = g_dialogScript;
  // The earlier script is captured by value because this wrapper stays in g_dialogScript after
  // RunWith returns. A second RunWith in the same test then passes messages other than
  // initialisation through the old wrapper to the test's own script.
  g_dialogScript = [&, previous](Window* d, uint32_t m, uintptr_t a, intptr_t b) -> intptr_t {
    if (m == kMsgInitDialog) {
      dialog = d;
      // The zero timer puts the body off until the event loop runs, after initialisation has
      // returned. The references it uses are to locals of RunWith, which is still waiting for the
      // dialog at that point.
      QTimer::singleShot(0, [&] {
        body(dialog);
        // The body may have ended or destroyed the dialog, so its life is checked before its field
        // is read. A result of 99 means that the body left the dialog open.
        if (IsWindowAlive(dialog) && !dialog->dialogEnded) EndDialog(dialog, 99);
      });
      return 1;
    }
    // Initialisation is answered above and does not get here, so a script set by a test before
    // RunWith does not see that message.
    return previous ? previous(d, m, a, b) : 0;
  };
  return RunDialogFromText(kTemplate, nullptr, NotingDialogProcedure, parameter);
}

class Dialogs : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 8 / 4 and 16 / 8 both give 2. The pixel numbers in the tests below depend on this.
    OverrideDialogBaseUnits(8, 16);  // 2 pixels a unit both ways
  }
  void TearDown() override {
    OverrideDialogBaseUnits(0, 0);
    WindowTest::TearDown();
  }
};

TEST_F(Dialogs, TemplatesArePlacedInPixelsByTheBaseUnits) {
  // Expectations inside a body that did not run would fail nobody; the flag makes that case
  // visible.
  bool ran = false;
  RunWith([&ran](Window* d) {
    ran = true;
    PixelRect client = GetClientRect(d);
    // The template's 100 by 80 units double to 200 by 160 pixels. In the same way the edit field
    // at 7, 21 with size 80 by 12 becomes 14, 42 with size 160 by 24.
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 160);
    Window* edit = GetDialogControl(d, 1013);
    // ASSERT leaves just the lambda, so RunWith still ends the dialog and the test does not hang.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->frame->geometry(), QRect(14, 42, 160, 24));
    EXPECT_EQ(GetDialogControl(d, 1005)->frame->geometry(), QRect(120, 38, 60, 20));
    EXPECT_EQ(GetDialogControl(d, 4242), nullptr);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(LowWord(GetDialogBaseUnits()), 8);
  EXPECT_EQ(HighWord(GetDialogBaseUnits()), 16);
}

TEST_F(Dialogs, InitialiseGetsTheParameterThenASizeAndTheEndCodeIsTheResult) {
  intptr_t result = RunWith([](Window* d) { EndDialog(d, 42); }, 1234);
  EXPECT_EQ(result, 42);
  ASSERT_EQ(Of(kMsgInitDialog).size(), 1u);
  EXPECT_EQ(Of(kMsgInitDialog)[0].second, 1234);
  ASSERT_FALSE(Of(kMsgSize).empty());
  EXPECT_EQ(LowWord(Of(kMsgSize)[0].second), 200);
  EXPECT_EQ(Of(kMsgDestroy).size(), 1u);
  size_t init = 0, size = 0;
  // The position in the notes gives the order of arrival. For the size message the first match is
  // kept, as more may follow.
  for (size_t i = 0; i < g_noted.size(); ++i) {
    if (g_noted[i].message == kMsgInitDialog) init = i;
    if (g_noted[i].message == kMsgSize && !size) size = i;
  }
  EXPECT_LT(init, size) << "the size message follows initialisation";
  // A template number that is not found and a template text that cannot be read both give -1
  // instead of a dialog.
  EXPECT_EQ(RunDialog(60000, nullptr, NotingDialogProcedure, 0), -1) << "missing template";
  EXPECT_EQ(RunDialogFromText("dialog x", nullptr, NotingDialogProcedure, 0), -1);
}

TEST_F(Dialogs, OkButtonEnterEscapeAndCloseBecomeCommands) {
  g_dialogScript = [](Window* d, uint32_t m, uintptr_t a, intptr_t) -> intptr_t {
    if (m != kMsgCommand || (LowWord(a) != kCommandOk && LowWord(a) != kCommandCancel)) return 0;
    // Adding 10 marks a result that came through this script: OK gives 11 and Cancel gives 12,
    // while 99 would mean that no command arrived.
    EndDialog(d, LowWord(a) + 10);
    return 1;
  };
  EXPECT_EQ(RunWith([](Window* d) { d->frame->findChild<QPushButton*>()->click(); }), 11);
  // Return is pressed in the edit field, not on the button, so the dialog itself has to turn it
  // into the OK command.
  EXPECT_EQ(RunWith([](Window* d) { QTest::keyClick(GetDialogControl(d, 1013)->frame, Qt::Key_Return); }), 11);
  EXPECT_EQ(RunWith([](Window* d) { QTest::keyClick(d->frame, Qt::Key_Escape); }), 12);
  EXPECT_EQ(RunWith([](Window* d) { d->frame->close(); }), 12);
}

TEST_F(Dialogs, ADoneButtonIsAddedOnlyWhenAsked) {
  const char bare[] = "dialog 80 60 \"Bare\"\n";
  // The checks run during initialisation, and RunWith would keep that message from the script, so
  // the dialog is started directly.
  g_dialogScript = [](Window* d, uint32_t m, uintptr_t, intptr_t) -> intptr_t {
    if (m != kMsgInitDialog) return 0;
    EXPECT_EQ(d->frame->findChild<QPushButton*>(), nullptr);
    SetUpShellDialog(d, 0x1e);
    EXPECT_EQ(d->frame->findChild<QPushButton*>(), nullptr);
    SetUpShellDialog(d, 0x1e | kDialogSetUpDoneButton);
    EXPECT_NE(d->frame->findChild<QPushButton*>(), nullptr);
    // The client keeps its 60 units, or 120 pixels, so adding the button must make the frame grow
    // rather than shrink the client.
    EXPECT_EQ(GetClientRect(d).bottom, 120) << "the button row lies below the client";
    EndDialog(d, 1);
    return 1;
  };
  EXPECT_EQ(RunDialogFromText(bare, nullptr, NotingDialogProcedure, 0), 1);
}

TEST_F(Dialogs, StaticTextProcessesPrefixesUnlessToldNot) {
  RunWith([](Window* d) {
    QList<QLabel*> labels = d->client->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // The noprefix style keeps the ampersand as text; without it, the ampersand in the second
    // label is taken as a prefix and removed.
    EXPECT_EQ(labels[0]->text(), "A&B");
    EXPECT_EQ(labels[1]->text(), "Search");
  });
}

TEST_F(Dialogs, ListBoxesSortAddInsertAndSelectByPrefix) {
  RunWith([](Window* d) {
    Window* sorted = GetDialogControl(d, 1001);
    Window* plain = GetDialogControl(d, 1006);
    // The return value is the index at which the entry landed. Sorting ignores case, and the list
    // ends as Alpha, beta, Beta, gamma, so \"Alpha\" pushes \"beta\" down and \"Beta\" goes in at
    // 2.
    EXPECT_EQ(AddListEntry(sorted, u"beta"), 0);
    EXPECT_EQ(AddListEntry(sorted, u"Alpha"), 0);
    EXPECT_EQ(AddListEntry(sorted, u"gamma"), 2);
    EXPECT_EQ(AddListEntry(sorted, u"Beta"), 2) << "after its equal";
    char16_t text[8];
    EXPECT_EQ(ListEntryText(sorted, 1, text, 8), 4);
    EXPECT_EQ(std::u16string(text), u"beta");
    EXPECT_EQ(ListEntryText(sorted, 7, text, 8), -1);
    // Room for 3 units means 2 of text and the terminator, so \"gamma\" comes back as \"ga\".
    EXPECT_EQ(ListEntryText(sorted, 3, text, 3), 2) << "cut to the room given";
    EXPECT_EQ(std::u16string(text), u"ga");

    EXPECT_EQ(SelectedListEntry(sorted), -1);
    // The search ignores case and begins after the given index, so -1 starts at the top and finds
    // \"beta\" at 1. Starting from 1 finds \"Beta\" at 2.
    EXPECT_EQ(SelectListEntryByPrefix(sorted, -1, u"BE"), 1);
    EXPECT_EQ(SelectedListEntry(sorted), 1);
    EXPECT_EQ(SelectListEntryByPrefix(sorted, 1, u"be"), 2) << "searches after the given entry";
    EXPECT_EQ(SelectListEntryByPrefix(sorted, -1, u"zeta"), -1);
    EXPECT_EQ(SelectedListEntry(sorted), 2) << "a failed search keeps the selection";

    AddListEntry(plain, u"10");
    AddListEntry(plain, u"8");
    InsertListEntry(plain, 0, u"72");
    EXPECT_EQ(ListEntryCount(plain), 3);
    EXPECT_EQ(ListEntryText(plain, 0, text, 8), 2);
    EXPECT_EQ(std::u16string(text), u"72");
    ClearList(plain);
    EXPECT_EQ(ListEntryCount(plain), 0);
    EXPECT_EQ(ListEntryCount(GetDialogControl(d, 1013)), -1) << "not a list";
  });
  // List 1001 has the notify style and its selection was changed above, so silence here shows that
  // calls by the program differ from a user's choice.
  EXPECT_TRUE(Of(kMsgCommand).empty()) << "the program's own changes notify nobody";
}

TEST_F(Dialogs, AUserChoiceInANotifyingListNotifiesTheDialog) {
  RunWith([](Window* d) {
    Window* list = GetDialogControl(d, 1001);
    AddListEntry(list, u"one");
    AddListEntry(list, u"two");
    auto* widget = static_cast<QListWidget*>(list->frame.data());
    QRect second = widget->visualItemRect(widget->item(1));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, second.center());
    // Delivers a queued notification while the dialog is still open; RunWith ends it as soon as
    // the body returns.
    DispatchPendingMessages();
    EXPECT_EQ(SelectedListEntry(list), 1);
  });
  ASSERT_FALSE(Of(kMsgCommand).empty());
  EXPECT_EQ(LowWord(Of(kMsgCommand)[0].first), 1001);
  // The command packs two values into its first parameter: the control's id in the low word and
  // the kind of notification in the high word.
  EXPECT_EQ(HighWord(Of(kMsgCommand)[0].first), kNotifyListSelectionChanged);
}

TEST_F(Dialogs, EditFieldsReplaceTheSelectionAndMoveTheCaret) {
  RunWith([](Window* d) {
    Window* edit = GetDialogControl(d, 1013);
    SetControlText(d, 1013, u"abc");
    // Equal ends select nothing and place the caret, so the replacement is a plain insertion. The
    // X goes in after the a, and the caret ends behind it at 2.
    SetEditSelection(edit, 1, 1);
    ReplaceEditSelection(edit, u"X", true);
    char16_t text[16];
    GetControlText(d, 1013, text, 16);
    EXPECT_EQ(std::u16string(text), u"aXbc");
    int s = -1, e = -1;
    GetEditSelection(edit, &s, &e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 2);

    // An end of -1 selects to the end of the text; reading the selection back gives the real end,
    // 4.
    SetEditSelection(edit, 0, -1);
    GetEditSelection(edit, &s, &e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 4);
    ReplaceEditSelection(edit, u"Z", true);
    GetControlText(d, 1013, text, 16);
    EXPECT_EQ(std::u16string(text), u"Z");
    static_cast<QLineEdit*>(edit->frame.data())->undo();
    GetControlText(d, 1013, text, 16);
    EXPECT_EQ(std::u16string(text), u"aXbc") << "the replacement can be undone";
  });
}

TEST_F(Dialogs, TypingWithTheCaretKeptInFrontStoresLettersLastFirst) {
  RunWith([](Window* d) {
    Window* edit = GetDialogControl(d, 1013);
    SetControlText(d, 1013, u"");
    for (char16_t letter : {u'\u05D0', u'\u05D1', u'\u05D2'}) {
      char16_t one[2] = {letter, 0};
      ReplaceEditSelection(edit, one, true);
      int s = 0;
      GetEditSelection(edit, &s, nullptr);
      // Stepping back over the new letter leaves the caret at 0, so the next one goes in front.
      // Alef, bet, gimel are stored as gimel, bet, alef.
      SetEditSelection(edit, s - 1, s - 1);
    }
    char16_t text[8];
    GetControlText(d, 1013, text, 8);
    EXPECT_EQ(std::u16string(text), u"\u05D2\u05D1\u05D0");
    int s = -1;
    GetEditSelection(edit, &s, nullptr);
    EXPECT_EQ(s, 0);
  });
}

TEST_F(Dialogs, TheLengthLimitCutsInsertions) {
  RunWith([](Window* d) {
    Window* edit = GetDialogControl(d, 1013);
    SetEditLengthLimit(edit, 3);
    SetControlText(d, 1013, u"");
    ReplaceEditSelection(edit, u"abcdef", true);
    char16_t text[16];
    EXPECT_EQ(GetControlText(d, 1013, text, 16), 3);
    EXPECT_EQ(std::u16string(text), u"abc");
  });
}

TEST_F(Dialogs, EditFieldsShowTextInTheOrderGiven) {
  RunWith([](Window* d) {
    Window* edit = GetDialogControl(d, 1013);
    SetControlText(d, 1013, u"\u05EA\u05D0");
    auto* widget = static_cast<QLineEdit*>(edit->frame.data());
    // The widget's own text carries one more unit than was set. Code that reads the widget
    // directly must allow for that mark, and the caret has to stay behind it, at 1 or later.
    EXPECT_EQ(widget->text(), QString::fromUtf16(u"\u202D\u05EA\u05D0")) << "a left-to-right override leads";
    EXPECT_EQ(widget->cursorPosition() >= 1, true);
  });
}

TEST_F(Dialogs, RadioButtonsCanAllBeClearedByTheProgram) {
  RunWith([](Window* d) {
    Window* a = GetDialogControl(d, 1004);
    Window* b = GetDialogControl(d, 1005);
    SetButtonCheck(a, true);
    EXPECT_TRUE(IsButtonChecked(a));
    SetButtonCheck(b, true);
    EXPECT_TRUE(IsButtonChecked(a) && IsButtonChecked(b)) << "the program sets each as it likes";
    SetButtonCheck(a, false);
    SetButtonCheck(b, false);
    EXPECT_FALSE(IsButtonChecked(a) || IsButtonChecked(b));
    // Starts the click from a known state: the first button is checked, so its clearing can be put
    // down to the click on the second.
    SetButtonCheck(a, true);
    QTest::mouseClick(b->frame, Qt::LeftButton);
    DispatchPendingMessages();
    EXPECT_TRUE(IsButtonChecked(b));
    EXPECT_FALSE(IsButtonChecked(a)) << "a click checks one of the group";
  });
  ASSERT_FALSE(Of(kMsgCommand).empty());
  EXPECT_EQ(LowWord(Of(kMsgCommand).back().first), 1005);
}

TEST_F(Dialogs, OwnerDrawnButtonsAskTheDialogToDrawThem) {
  g_dialogScript = [](Window*, uint32_t m, uintptr_t, intptr_t b) -> intptr_t {
    if (m != kMsgDrawItem) return 0;
    // The second parameter carries a pointer to the request, which gives the surface to paint on
    // and the item's rectangle.
    auto* request = reinterpret_cast<DrawItemRequest*>(b);
    Brush* blue = CreateSolidBrush(MakeColour(0, 0, 255));
    FillRect(request->surface, request->itemRect, blue);
    DeleteBrush(blue);
    return 1;
  };
  RunWith([](Window* d) {
    Window* link = GetDialogControl(d, 1025);
    // Grabbing the widget makes it paint, which sends the draw request to the script, so the image
    // already holds the blue fill.
    QImage shown = link->frame->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(0, 0, 255));
    char16_t text[40];
    GetControlText(d, 1025, text, 40);
    // The text from the template is still kept by the control, though the dialog does the
    // painting.
    EXPECT_EQ(std::u16string(text), u"http://example.org");
    QTest::mouseClick(link->frame, Qt::LeftButton);
    DispatchPendingMessages();
  });
  std::vector<Noted> drawn = Of(kMsgDrawItem);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].first, 1025u);
  ASSERT_FALSE(Of(kMsgCommand).empty());
  EXPECT_EQ(LowWord(Of(kMsgCommand).back().first), 1025);
}

TEST_F(Dialogs, ControlFontsAreKeptAndDescribed) {
  RunWith([](Window* d) {
    Window* edit = GetDialogControl(d, 1013);
    ControlFontDescription before = ReadControlFont(edit);
    EXPECT_LT(before.height, 0) << "the dialog font as a character height";
    EXPECT_NE(before.face[0], 0);
    Font* font = CreateSurfaceFont(-20, kFontWeightBold, true, u"DejaVu Sans");
    SetControlFont(edit, font, true);
    DeleteSurfaceFont(font);  // the control keeps its own copy
    ControlFontDescription after = ReadControlFont(edit);
    EXPECT_EQ(after.height, -20);
    EXPECT_EQ(after.weight, 700);
    EXPECT_TRUE(after.underline);
    EXPECT_EQ(std::u16string(after.face), u"DejaVu Sans");
    // A stored size far beyond reading sizes is kept in the description but
    // shown at the largest size fonts are made at.
    for (int height : {INT_MIN, -100000, 100000}) {
      Font* huge = CreateSurfaceFont(height, kFontWeightNormal, false, u"DejaVu Sans");
      SetControlFont(edit, huge, true);
      DeleteSurfaceFont(huge);
      EXPECT_EQ(ReadControlFont(edit).height, height);
      EXPECT_EQ(edit->frame->font().pixelSize(), 512) << height;
    }
  });
}

TEST_F(Dialogs, TheDialogsOwnScrollBarLiesOverTheClientsRightEdge) {
  RunWith([](Window* d) {
    SetVerticalScrollBar(d, 10, 3);
    int width = GetSystemMetric(kMetricVerticalScrollBarWidth);
    EXPECT_EQ(GetClientRect(d).right, 200);
    // The bar covers part of the client instead of narrowing it. With a bar 16 pixels wide it
    // would start at 184, and the client would still be 200 wide.
    EXPECT_EQ(d->scrollBar->geometry(), QRect(200 - width, 0, width, 160));
    // Drops what was noted while the dialog opened, so the first scroll message found later comes
    // from the action below.
    g_noted.clear();
    d->scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The bar reports the step but stays at 3; moving it is left to the dialog's procedure.
    EXPECT_EQ(GetVerticalScrollPosition(d), 3);
  });
  ASSERT_FALSE(Of(kMsgVerticalScroll).empty());
  EXPECT_EQ(LowWord(Of(kMsgVerticalScroll)[0].first), kScrollLineDown);
}

TEST_F(Dialogs, ADialogWithoutControlsHearsKeysAndPresses) {
  const char bare[] = "dialog 80 60 \"Keys\"\n";
  g_dialogScript = [](Window* d, uint32_t m, uintptr_t a, intptr_t) -> intptr_t {
    if (m == kMsgInitDialog) {
      QTimer::singleShot(0, [d] {
        QTest::keyClick(d->client, Qt::Key_PageDown);
        QTest::mouseClick(d->client, Qt::LeftButton, {}, QPoint(12, 34));
        // Ending through a posted command, not a direct EndDialog, lets messages queued by the key
        // and the press be handled first.
        PostMessage(d, kMsgCommand, 500, 0);
      });
      return 1;
    }
    if (m == kMsgCommand && LowWord(a) == 500) EndDialog(d, 7);
    return 0;
  };
  EXPECT_EQ(RunDialogFromText(bare, nullptr, NotingDialogProcedure, 0), 7);
  ASSERT_EQ(Of(kMsgKeyDown).size(), 1u);
  EXPECT_EQ(Of(kMsgKeyDown)[0].first, kKeyNext);
  ASSERT_EQ(Of(kMsgPenDown).size(), 1u);
  EXPECT_EQ(LowWord(Of(kMsgPenDown)[0].second), 12);
  EXPECT_EQ(HighWord(Of(kMsgPenDown)[0].second), 34);
}

TEST_F(Dialogs, APictureTakesItsBitmapsSizeAndATapOnItReachesTheDialog) {
  QImage keys(30, 20, QImage::Format_RGB32);
  keys.fill(Qt::black);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  keys.save(&buffer, "BMP");
  // The entry points into the byte array without copying it, so the array must stay unchanged and
  // alive until the dialog has run.
  ResourceEntry entry{kResourceBitmap, 119, reinterpret_cast<const unsigned char*>(bmp.constData()),
                      static_cast<uint32_t>(bmp.size())};
  ResourceTable table{&entry, 1};
  const ResourceTable* previous = SetResourceTable(&table);
  g_dialogScript = [](Window* d, uint32_t m, uintptr_t, intptr_t) -> intptr_t {
    if (m != kMsgInitDialog) return 0;
    QTimer::singleShot(0, [d] {
      auto* picture = d->client->findChild<QLabel*>();
      ASSERT_NE(picture, nullptr);
      // The position 7, 71 doubles to 14, 142. The template gives a size of 0 by 0, so the
      // bitmap's own 30 by 20 pixels are used, without doubling.
      EXPECT_EQ(picture->geometry(), QRect(14, 142, 30, 20));
      QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 6));
      DispatchPendingMessages();
      EndDialog(d, 1);
    });
    return 1;
  };
  RunDialogFromText("dialog 126 131 \"Keys\"\npicture -1 7 71 0 0 bitmap=119\n", nullptr, NotingDialogProcedure, 0);
  // The table and its entry are locals, so the previous table is put back before they go out of
  // scope.
  SetResourceTable(previous);
  ASSERT_EQ(Of(kMsgPenDown).size(), 1u);
  // The tap at 5, 6 within the picture is shifted by the picture's origin: 14 + 5 = 19 and 142 + 6
  // = 148.
  EXPECT_EQ(LowWord(Of(kMsgPenDown)[0].second), 19) << "in the dialog's client coordinates";
  EXPECT_EQ(HighWord(Of(kMsgPenDown)[0].second), 148);
}

TEST_F(Dialogs, ControlsMoveWithinTheirDialog) {
  RunWith([](Window* d) {
    Window* link = GetDialogControl(d, 1025);
    // The move is given in pixels, not dialog units, and the rectangle reads back in the same
    // coordinates: 20 + 90 = 110 and 30 + 18 = 48.
    MoveWindow(link, 20, 30, 90, 18, true);
    PixelRect r = GetWindowRect(link);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 48);
    EXPECT_EQ(GetClientRect(link).right, 90);
  });
}

TEST_F(Dialogs, DestroyingTheOwnerEndsItsDialog) {
  Window* owner = MakeWindow();
  g_dialogScript = [owner](Window*, uint32_t m, uintptr_t, intptr_t) -> intptr_t {
    // The timer destroys the owner once the dialog's loop is running. No EndDialog call is made
    // here, and the run must still return, with 0.
    if (m == kMsgInitDialog) QTimer::singleShot(0, [owner] { DestroyWindow(owner); });
    return 0;
  };
  EXPECT_EQ(RunDialogFromText("dialog 80 60 \"Owned\"\n", owner, NotingDialogProcedure, 0), 0);
  EXPECT_FALSE(IsWindowAlive(owner));
}

}  // namespace
