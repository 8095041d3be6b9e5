// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in English and in Hebrew: which one the desktop asks for,
// texts through the translations, and the window laid out right to left.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <span>

#include "desktop/date_dialog.h"
#include "desktop/interface_language.h"
#include "desktop/question_box.h"
#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// The language is tested at three depths: the choice from a set of locale variables, the
// translations looked up for single texts and messages, and a whole reader window started under a
// Hebrew environment. ApplyInterfaceLanguage acts on the whole process, so the fixtures put
// English back after each test. HebrewWindow sets the environment first, then applies the
// language, and only then builds the window, whose texts and layout direction depend on it. The
// last test follows a menu choice into the settings store and on to the language a later start
// would pick.
TEST(InterfaceLanguage, TheDesktopsVariablesPickTheLanguageAsGettextDoes) {
  struct Case {
    // The rows fill this in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    LocaleVariables variables;
    bool hebrew;
  } cases[] = {
      {{"", "", "", "he_IL.UTF-8"}, true},
      {{"", "", "", "en_US.UTF-8"}, false},
      {{"", "", "", ""}, false},
      {{"", "", "he_IL.UTF-8", "en_US.UTF-8"}, true},     // LC_MESSAGES over LANG
      {{"", "en_US.UTF-8", "he_IL.UTF-8", ""}, false},    // LC_ALL over both
      {{"he", "", "", "en_US.UTF-8"}, true},              // LANGUAGE first
      {{"fr:en:he", "", "", "he_IL.UTF-8"}, false},       // its first language the program has
      {{"fr:de", "", "", "he_IL.UTF-8"}, true},           // none of them: the locale's
      {{"he", "", "", "C.UTF-8"}, false},                 // under C, LANGUAGE counts for nothing
      {{"he_IL:en", "", "", "POSIX"}, false},
      {{"", "", "", "iw_IL"}, true},                      // the old code
      {{"", "", "", "he_IL@euro"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesktopReadsHebrew(c.variables), c.hebrew)
        << qPrintable(c.variables.language + "|" + c.variables.lcAll + "|" + c.variables.lcMessages + "|" +
                      c.variables.lang);
}

// The whole process's translations follow; every test leaves English behind.
class Translated : public ::testing::Test {
 protected:
  void TearDown() override { ApplyInterfaceLanguage(false); }
};

TEST_F(Translated, TextsFromEachPartOfTheProgramInEachLanguage) {
  struct Case {
    const char* context;
    const char* source;
    const char* hebrew;
  } cases[] = {
      {"Menu", "&Go", "ע&בור"},  // a core table's
      {"Message", "Not Found!", "לא נמצא!"},
      {"DateDialog", "Go to Date", "מעבר לתאריך"},  // a dialog's tr()
      {"QPlatformTheme", "Cancel", "ביטול"},        // Qt's own
  };
  // Hebrew comes first, so the second round also shows that switching back takes the Hebrew texts
  // out again. In English the source text itself is the expected answer.
  for (bool hebrew : {true, false}) {
    ApplyInterfaceLanguage(hebrew);
    for (const Case& c : cases)
      EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(hebrew ? c.hebrew : c.source))
          << c.source << (hebrew ? " in Hebrew" : " in English");
  }
  // A dialog's tr() looks in its own context, not QObject's.
  ApplyInterfaceLanguage(true);
  // Built after the switch, since the title is read from the dialog as constructed.
  DateDialog dialog(0, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("מעבר לתאריך"));
}

// A row added to the core's tables without TRANSLATABLE escapes lupdate:
// it would show in English here.
TEST(InterfaceLanguageTables, EveryTextOfTheCoresTablesHasAHebrewTranslation) {
  // Loaded here without being installed, so the result does not hang on the process's current
  // language. It also gives an empty string for a missing text, where QCoreApplication::translate
  // would hand back the source and hide the gap.
  QTranslator translator;
  ASSERT_TRUE(translator.load(":/i18n/dovrel_he.qm"));
  auto expect = [&translator](const char16_t* text) {
    // Some table entries have no text and so nothing to translate.
    if (!text) return;
    QString source = QString::fromUtf16(text);
    // Menu titles, items and tooltips are all looked up in the one context "Menu".
    EXPECT_FALSE(translator.translate("Menu", source.toUtf8().constData()).isEmpty()) << qPrintable(source);
  };
  // A std::function, so that the lambda can call itself by name for submenus; an empty submenu
  // ends the recursion.
  std::function<void(std::span<const MenuItem>)> walk = [&](std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
      expect(item.text);
      walk(item.submenu);
    }
  };
  for (const Menu& menu : MenuBarMenus()) {
    expect(menu.title);
    walk(menu.items);
  }
  walk(ContextMenuItems());
  for (const ToolButton& button : ToolButtons()) expect(button.tooltip);
}

TEST_F(Translated, AMessageFromTheCoreTranslatedWithItsArgumentsInPlace) {
  // The message carries its source text and arguments apart, so the same value can be shown in
  // English now and in Hebrew after the switch below. The second argument holds a %1 of its own,
  // which has to come through as plain text and not be filled with the path.
  std::u16string message = MessageWithArguments(
      TRANSLATABLE("Message", "The settings could not be saved to %1:\n%2\n\n"
                              "The reading position, bookmarks and options of this run are lost."),
      {u"/a/registry.reg", u"Disk full %1"});
  EXPECT_EQ(MessageText(message), "The settings could not be saved to /a/registry.reg:\nDisk full %1\n\n"
                                  "The reading position, bookmarks and options of this run are lost.");
  ApplyInterfaceLanguage(true);
  EXPECT_TRUE(MessageText(message).startsWith(QString::fromUtf8("לא ניתן היה לשמור את ההגדרות אל /a/registry.reg:\nDisk full %1")));
}

// The reader's window started under a Hebrew desktop, as main() starts it.
class HebrewWindow : public Translated {
 protected:
  void SetUp() override {
    // These three outrank LANG, so values inherited from the shell running the tests would
    // otherwise decide the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "he_IL.UTF-8", 1);
    // No language has been stored yet, so the choice falls to the desktop, here LANG.
    ApplyInterfaceLanguage(HebrewInterface(StoredInterfaceLanguage(settings_.store)));
    // Year, month, day: 18 December 2026.
    PinLocalDate(LocalDate{2026, 12, 18});
    SetResourceTable(BuiltInResources());
    app_ = BeginStartup(settings_.store, StartOn::kRememberedLesson);
    LoadStartupSettings(app_);
    window_ = std::make_unique<ReaderWindow>(app_);
    window_->resize(410, 360);
    window_->Create();
    window_->show();
    // A failure here skips the test's body, but TearDown still runs; the window exists by then, so
    // it can be used there without a check.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // OnDestroy needs the window alive, so the reset follows it. This override replaces the base
  // class's, so the return to English has to be called by name.
  void TearDown() override {
    OnDestroy(app_, *window_);
    window_.reset();
    unsetenv("LANG");
    Translated::TearDown();
  }
  QMenuBar* MenuBar() { return window_->Bar().menuBar; }

  // Destruction runs from the last member to the first: the window before the state, the state
  // before the settings.
  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
};

TEST_F(HebrewWindow, RightToLeftWithHebrewMenusAndThePageAsItIs) {
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  QList<QAction*> menus = MenuBar()->actions();
  ASSERT_EQ(menus.size(), 5);
  EXPECT_EQ(menus[2]->text(), QString::fromUtf8("&תצוגה"));
  EXPECT_EQ(menus[3]->text(), QString::fromUtf8("ע&בור"));
  EXPECT_EQ(window_->Bar().actions.at(kCommandToday)->text(), QString::fromUtf8("&היום"));
  // The menu bar first from the right, whole, with the buttons to its left.
  QToolBar* bar = window_->Bar().bar;
  // Mapped into the tool bar's coordinates, so it can be compared with the buttons placed there.
  QRect menuBar(MenuBar()->mapTo(bar, QPoint(0, 0)), MenuBar()->size());
  EXPECT_TRUE(MenuBar()->isVisible());
  for (QAction* menu : menus)  // none in the bar's extension
    EXPECT_TRUE(MenuBar()->rect().contains(MenuBar()->actionGeometry(menu))) << qPrintable(menu->text());
  EXPECT_LT(MenuBar()->actionGeometry(menus[1]).x(), MenuBar()->actionGeometry(menus[0]).x());  // File rightmost
  QWidget* today = bar->widgetForAction(window_->Bar().actions.at(kCommandToday));
  ASSERT_NE(today, nullptr);
  EXPECT_LT(today->mapTo(bar, QPoint(0, 0)).x(), menuBar.left());
  // The scroll bar on the left as on right-to-left desktops; the page itself not mirrored.
  TextWidget* text = window_->Text();
  auto* scrollBar = window_->findChild<QScrollBar*>();
  ASSERT_TRUE(text && scrollBar);
  // Compared on the screen, so it does not matter which parent each widget has.
  EXPECT_LT(scrollBar->mapToGlobal(QPoint(0, 0)).x(), text->mapToGlobal(QPoint(0, 0)).x());
  EXPECT_EQ(text->layoutDirection(), Qt::LeftToRight);
}

TEST_F(HebrewWindow, AMessageBoxHasHebrewButtonsAndText) {
  QStringList buttons;
  QString shown;
  // Ask() does not return until the box is closed, so the answer is queued first and runs in the
  // box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
      buttons << box->button(b)->text();
    shown = box->windowTitle() + "|" + box->text();
    box->button(QMessageBox::No)->click();
  });
  window_->Ask(TRANSLATABLE("Message", "Remove Bookmark?\n\nCancel - Don't ask again"),
               TRANSLATABLE("Message", "Bookmark"), QuestionButtons::kYesNoCancel, QuestionIcon::kNone);
  // The ampersands mark the keyboard mnemonics and belong to the button texts; Cancel has none.
  EXPECT_EQ(buttons, QStringList({QString::fromUtf8("&כן"), QString::fromUtf8("&לא"), QString::fromUtf8("ביטול")}));
  EXPECT_EQ(shown, QString::fromUtf8("סימנייה|להסיר את הסימנייה?\n\nביטול – לא לשאול שוב"));
}

TEST_F(HebrewWindow, TheMenusChoiceIsStoredAndChecked) {
  QAction* english = window_->Bar().actions.at(kCommandLanguageEnglish);
  // With nothing stored, following the system is the checked choice.
  EXPECT_TRUE(window_->Bar().actions.at(kCommandLanguageSystem)->isChecked());
  QString said;
  // Choosing a language brings up a message box, and trigger() waits for it, so its dismissal is
  // queued beforehand.
  QTimer::singleShot(0, [&said] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->accept();
    }
  });
  english->trigger();
  // The notice is still in Hebrew: the choice takes effect at the next start, and the running
  // window keeps its language.
  EXPECT_EQ(said, QString::fromUtf8("הממשק יוצג בשפה שנבחרה החל מההפעלה הבאה."));
  EXPECT_TRUE(english->isChecked());
  EXPECT_EQ(settings_.store.Number(u"InterfaceLanguage"), 1u);
  // LANG still asks for Hebrew here, so a false result shows that the stored choice outranks the
  // desktop's.
  EXPECT_FALSE(HebrewInterface(StoredInterfaceLanguage(settings_.store)));
}

}  // namespace

}  // namespace dovrel
