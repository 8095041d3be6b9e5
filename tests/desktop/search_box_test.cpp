#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstring>

#include "desktop/search_box.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "platform/image_surface.h"
#include "view/article_view.h"
#include "view/layout.h"

namespace {

struct CountingOutlet final : SearchOutlet {
  void RepaintNow() override { ++repaints; }
  void ShowHit() override { ++hits; }
  void SayNotFound() override {}
  int repaints = 0, hits = 0;
};

class SearchBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An exit asked for by an earlier test would end every later event
    // loop, the message box's too, at once; a run of the main loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    SetResourceTable(BuiltInResources());
    std::memset(&app_, 0, sizeof app_);
    app_.font.fontBase = 1488;
    app_.currentLesson = 10;
    surface_ = CreateImageSurface(240, 300, 1.0);
    PixelRect rect{0, 0, 240, 300};
    app_.articleView = CreateArticleView(surface_, &rect, app_.font, 100);
    LoadViewText(app_.articleView, LoadPackedText(10, nullptr), true);
  }
  void TearDown() override {
    DestroyArticleView(app_.articleView);
    DestroyImageSurface(surface_);
  }
  AppState app_;
  Surface* surface_ = nullptr;
  CountingOutlet outlet_;
};

// Keys of the picture typed with the mouse, then OK with Enter: the dialog
// ends with 1 and the hit went to the main window.
TEST_F(SearchBoxTest, TheKeysTypeInReadingOrderAndOkEndsWithTheHit) {
  SearchBox box(nullptr, app_, outlet_);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.Field()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(box.Field()->maxLength(), 33);
  for (int key : {26, 13, 6, 15}) {  // shin, lamed, vav, final mem
    int row = (key - 1) / 9, column = (row + 1) * 9 - key;
    QTest::mouseClick(box.Keyboard(), Qt::LeftButton, {}, QPoint(column * 17 + 8, row * 25 + 12));
  }
  EXPECT_EQ(box.Field()->text(), QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
  QTest::keyClick(box.Field(), Qt::Key_Return);
  EXPECT_EQ(box.result(), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(app_.searchString), "nfmz");
  EXPECT_EQ(outlet_.hits, 1);
}

TEST_F(SearchBoxTest, NotFoundStaysOpenWithTheWordSelected) {
  std::memcpy(app_.searchString, "xxxx", 5);  // four qofs: nowhere in the cycle
  SearchBox box(nullptr, app_, outlet_);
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
}

}  // namespace
