// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cstring>
#include <iterator>
#include <utility>

#include "desktop/search_box.h"
#include "desktop/search_results_view.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "platform/image_surface.h"
#include "view/article_view.h"
#include "view/layout.h"

namespace dovrel {

namespace {

class SearchBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An exit asked for by an earlier test would end every later event
    // loop, the message box's too, at once; a run of the main loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    SetResourceTable(BuiltInResources());
    app_ = AppState{};
    app_.font.fontBase = 1488;
    app_.font.size = 18;
    std::char_traits<char16_t>::copy(app_.font.faceName, u"David CLM", 10);
    app_.currentLesson = 10;
    surface_ = CreateImageSurface(240, 300, 1.0);
    PixelRect rect{0, 0, 240, 300};
    app_.articleView = CreateArticleView(surface_, &rect, app_.font, 100);
    LoadViewText(app_.articleView.get(), LessonText(LoadPackedText(10, nullptr)));
  }
  void TearDown() override {
    app_.articleView.reset();
    DestroyImageSurface(surface_);
  }
  // The dialog's model as the reader makes it.
  SearchDialog Model() { return MakeSearchDialog(app_.font, app_.searchString, app_.currentLesson); }
  AppState app_;
  Surface* surface_ = nullptr;
};

// "N hits in M lessons" from the companion's list of a word's hits.
QString ToolCount(const char* word) {
  std::string command = std::string(DOVREL_BUILD_DIR "/dovrel-tool search '") + word + "'";
  FILE* out = popen(command.c_str(), "r");
  int hits = 0, lessons = 0, lesson = 0, previous = 0, anchor = 0, length = 0;
  while (out && std::fscanf(out, "%d %d %d", &lesson, &anchor, &length) == 3) {
    ++hits;
    lessons += lesson != previous;
    previous = lesson;
  }
  if (out) pclose(out);
  return QStringLiteral("%1 hits in %2 lessons").arg(hits).arg(lessons);
}

QPushButton* KeyLabelled(const SearchBox& box, const QString& label) {
  for (QPushButton* key : box.Keyboard()->findChildren<QPushButton*>())
    if (key->text() == label) return key;
  return nullptr;
}

// The columns of the field that hold ink, as drawn.
std::pair<int, int> InkColumns(QWidget* field) {
  QImage image = field->grab().toImage();
  QColor paper = image.pixelColor(image.width() / 2, 2);
  int left = image.width(), right = -1;
  for (int y = 4; y < image.height() - 4; ++y)
    for (int x = 4; x < image.width() - 4; ++x)
      if (qGray(image.pixel(x, y)) < paper.lightness() - 80) left = std::min(left, x), right = std::max(right, x);
  return {left, right};
}

// Keys clicked with the mouse, every one labelled and large enough for it;
// Backspace erases, the space bar types a blank; the Hebrew word stands at
// the field's right; OK with Enter ends with the word to search for.
TEST_F(SearchBoxTest, TheKeysTypeInReadingOrderAndOkEndsWithTheHit) {
  SearchDialog model = Model();
  SearchBox box(nullptr, model);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.Field()->maxLength(), 33);
  const QList<QPushButton*> keys = box.Keyboard()->findChildren<QPushButton*>();
  EXPECT_EQ(keys.size(), 29) << "27 letters, Backspace and the space bar";
  for (QPushButton* key : keys) {
    EXPECT_FALSE(key->text().isEmpty());
    EXPECT_GE(key->width(), 28) << key->text().toStdString();
    EXPECT_GE(key->height(), 28) << key->text().toStdString();
    EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
  }
  for (const char16_t* letter : {u"ש", u"ל", u"ו", u"ם", u"א"}) {
    QPushButton* key = KeyLabelled(box, QString::fromUtf16(letter));
    ASSERT_NE(key, nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
  }
  QTest::mouseClick(box.Keyboard()->findChild<QPushButton*>(QStringLiteral("backspace")), Qt::LeftButton);
  EXPECT_EQ(box.Field()->text(), QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
  auto [left, right] = InkColumns(box.Field());
  EXPECT_GT(left, box.Field()->width() / 2) << "a Hebrew word stands at the right";
  QTest::mouseClick(box.Keyboard()->findChild<QPushButton*>(QStringLiteral("space")), Qt::LeftButton);
  EXPECT_EQ(box.Field()->text(), QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD "));
  QTest::mouseClick(box.Keyboard()->findChild<QPushButton*>(QStringLiteral("backspace")), Qt::LeftButton);
  QTest::keyClick(box.Field(), Qt::Key_Return);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_EQ(model.choice.end, SearchDialogEnd::kSearch);
  ASSERT_TRUE(model.choice.searchString);
  EXPECT_STREQ(reinterpret_cast<const char*>(model.choice.searchString->data()), "nfmz");
}

// A screen reader finds each key as a button named by its letter, and
// pressing it through its action types the letter as a click does.
TEST_F(SearchBoxTest, EachKeyIsAButtonNamedByItsLetterThatTypesIt) {
  SearchDialog model = Model();
  SearchBox box(nullptr, model);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QSet<QString> names;
  for (QPushButton* key : box.Keyboard()->findChildren<QPushButton*>()) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(key);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    names.insert(button->text(QAccessible::Name));
  }
  EXPECT_EQ(names.size(), 29) << "every key a name of its own";
  const std::pair<const char16_t*, const char*> named[] = {
      {u"\u05D0", "Alef"}, {u"\u05DA", "Final Kaf"}, {u"\u05DB", "Kaf"}, {u"\u05E5", "Final Tsadi"},
      {u"\u05E9", "Shin"}, {u"\u05EA", "Tav"}};
  for (auto [letter, name] : named) {
    QPushButton* key = KeyLabelled(box, QString::fromUtf16(letter));
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name), QString::fromLatin1(name));
  }
  EXPECT_TRUE(names.contains(QStringLiteral("Backspace")) && names.contains(QStringLiteral("Space")));
  QAccessibleActionInterface* press = QAccessible::queryAccessibleInterface(KeyLabelled(box, u"\u05D0"_qs))->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  // The button clicks itself a moment later, as it shows the press.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !box.Field()->text().isEmpty(); }, 2000));
  EXPECT_EQ(box.Field()->text(), QString::fromUtf16(u"\u05D0"));
}

// The list counts what it holds and follows "in this lesson only"; the
// layout fits its smallest size and Tab walks field, check box, list, OK.
TEST_F(SearchBoxTest, TheListCountsTheHitsAndTheLayoutFits) {
  SearchDialog model = Model();
  SearchBox box(nullptr, model);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_TRUE(box.Count()->text().isEmpty());
  box.Field()->setText(QString::fromUtf16(u"\u05E9\u05E4\u05D4"));
  EXPECT_EQ(box.Count()->text(), ToolCount("\u05E9\u05E4\u05D4"));
  if (const char* out = std::getenv("DOVREL_SEARCH_PNG")) box.grab().save(QString::fromLocal8Bit(out));
  int cycle = box.Results()->model()->rowCount();
  box.ThisLessonOnly()->setChecked(true);
  EXPECT_LT(box.Results()->model()->rowCount(), cycle);
  box.Field()->setText(QString::fromUtf16(u"\u05E7\u05E7\u05E7\u05E7"));
  EXPECT_EQ(box.Count()->text(), QStringLiteral("No hits"));

  box.resize(box.minimumSizeHint());
  QApplication::processEvents();
  for (QWidget* w : box.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    EXPECT_TRUE(box.rect().contains(QRect(w->mapTo(&box, QPoint(0, 0)), w->size()))) << w->metaObject()->className();
  }
  auto nextByTab = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
    return w;
  };
  QWidget* order[] = {box.Field(), box.ThisLessonOnly(), box.Results()};
  for (size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_EQ(nextByTab(order[i]), order[i + 1]) << i;
  EXPECT_TRUE(qobject_cast<QPushButton*>(nextByTab(box.Results()))) << "then the dialog's buttons";
}

TEST_F(SearchBoxTest, NotFoundStaysOpenWithTheWordSelected) {
  std::memcpy(app_.searchString, "xxxx", 5);  // four qofs: nowhere in the cycle
  SearchDialog model = Model();
  SearchBox box(nullptr, model);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QString qofs = QString::fromUtf16(u"\u05E7\u05E7\u05E7\u05E7");
  EXPECT_EQ(box.Field()->text(), qofs);
  QString message;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
        message = m->text();
        m->accept();
        poll.stop();
      }
  });
  poll.start(10);
  QTest::keyClick(box.Field(), Qt::Key_Return);
  EXPECT_EQ(message, QStringLiteral("Not Found!"));
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.Field()->selectedText(), qofs);
  EXPECT_EQ(model.choice.end, SearchDialogEnd::kCancelled) << "nothing chosen yet";
}

}  // namespace

}  // namespace dovrel
