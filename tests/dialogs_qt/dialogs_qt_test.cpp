// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QAbstractButton>
#include <QListWidget>
#include <QObject>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <memory>

#include "desktop/about_box.h"
#include "desktop/font_dialog.h"
#include "desktop/letters_preview.h"
#include "desktop/link_button.h"
#include "dialogs/web_addresses.h"
#include "platform/image_surface.h"
#include "platform/resources.h"
#include "platform/surface_backend.h"
#include "resources/builtin_resources.h"
#include "shell/font_choice.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "desktop/reader_window.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/memory_settings_file.h"
#include "view/line_parts.h"

namespace dovrel {

// Stands in for the desktop's opener: records each address, opens nothing.
class OpenerRecord : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls this by the name given as a string, so it must stay a slot taking one
  // QUrl. Renaming it here alone would still compile but no address would arrive.
  void Open(const QUrl& url) { urls.push_back(url); }
};

namespace {

// The face name stays empty, which makes the dialog select the first face it offers.
FontDescription Unicode12() {
  FontDescription d{};
  d.size = 12;
  d.fontBase = 1488;
  return d;
}

class DialogsQt : public ::testing::Test {
 protected:
  void SetUp() override { surface_ = CreateImageSurface(100, 100, 1.0); }
  void TearDown() override { DestroyImageSurface(surface_); }
  Surface* surface_ = nullptr;
};

// Opened with a size and base, the dialog shows the pointed sample in the
// first face at that size from the first moment; the base in words; a
// dialog's size, laid out to fit; Tab from the faces to the sizes to the
// bases; OK or Escape end it.
TEST_F(DialogsQt, TheFontDialogOpensAndOkOrCancelEndsIt) {
  SetResourceTable(BuiltInResources());
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    FontDescription font = Unicode12();
    FontDialogWindow dialog(nullptr, surface_, font);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    if (const char* out = std::getenv("DOVREL_FONT_PNG")) dialog.grab().save(QString::fromLocal8Bit(out));
    ASSERT_GT(dialog.FaceList()->count(), 0);  // the offered faces draw pointed Hebrew
    EXPECT_EQ(dialog.FaceList()->currentRow(), 0);
    ASSERT_TRUE(dialog.SizeList()->currentItem());
    EXPECT_EQ(dialog.SizeList()->currentItem()->text(), QStringLiteral("12"));
    ASSERT_TRUE(dialog.Preview()->PreviewFont()) << "the chosen face from the first moment";
    EXPECT_EQ(QString::fromStdU16String(dialog.Preview()->PreviewFont()->Request().face),
              dialog.FaceList()->item(0)->text());
    EXPECT_EQ(dialog.Preview()->PreviewFont()->Request().height, 12);
    EXPECT_TRUE(dialog.Preview()->Units().find(u'\u05B8') != std::u16string::npos) << "pointed";
    EXPECT_TRUE(dialog.BaseButton(kBase1488Button)->isChecked());
    EXPECT_EQ(dialog.BaseButton(kBase1488Button)->text().remove('&'), QStringLiteral("Unicode Hebrew (5D0)"));
    EXPECT_EQ(dialog.BaseButton(kBase224Button)->text().remove('&'), QStringLiteral("letters at 224"));
    EXPECT_LT(dialog.width(), 700);
    EXPECT_LT(dialog.height(), 700);
    auto nextByTab = [](QWidget* w) {
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
      return w;
    };
    EXPECT_EQ(nextByTab(dialog.FaceList()), dialog.SizeList());
    EXPECT_EQ(nextByTab(dialog.SizeList()), dialog.BaseButton(kBase1488Button));

    dialog.resize(dialog.minimumSizeHint());
    QApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(dialog.FaceList()), static_cast<QWidget*>(dialog.SizeList()),
                       static_cast<QWidget*>(dialog.Preview())})
      EXPECT_TRUE(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())));

    dialog.SizeList()->setCurrentRow(dialog.SizeList()->count() - 1);  // "72"
    ASSERT_TRUE(dialog.Preview()->PreviewFont());
    EXPECT_EQ(dialog.Preview()->PreviewFont()->Request().height, 72);
    dialog.BaseButton(kBase224Button)->click();
    EXPECT_TRUE(dialog.BaseButton(kBase224Button)->isChecked());
    EXPECT_FALSE(dialog.BaseButton(kBase1488Button)->isChecked());
    EXPECT_TRUE(dialog.Preview()->Units().find(u'\u00E0') != std::u16string::npos) << "letters at 224";

    if (ok)
      dialog.accept();
    else
      QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(font.size, ok ? 72 : 12);
    EXPECT_EQ(font.fontBase, ok ? 224 : 1488);
    EXPECT_EQ(font.faceName[0] != 0, ok);
  }
}

TEST_F(DialogsQt, TheAboutBoxLinkHandsTheWebsiteToTheOpenerAndOkEndsIt) {
  OpenerRecord opener;
  QDesktopServices::setUrlHandler("https", &opener, "Open");
  for (bool byEscape : {false, true}) {
    AboutBoxWindow box(nullptr);
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    LinkButton* link = box.Link();
    ASSERT_TRUE(box.LinkFont());
    EXPECT_TRUE(box.LinkFont()->Request().underline);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QImage shown = link->grab().toImage();
    bool blue = false;
    for (int x = 0; x < shown.width() && !blue; ++x)
      for (int y = 0; y < shown.height() && !blue; ++y) blue = shown.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);

    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
    if (byEscape)
      QTest::keyClick(&box, Qt::Key_Escape);
    else
      box.accept();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.LinkFont(), nullptr);
  }
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(opener.urls, (QList<QUrl>{QUrl(kWebsiteAddress), QUrl(kWebsiteAddress)}));
}

// Real fonts wrap differently at another size: the text at the top stays.
// Today is a day whose lesson's fourth page begins in right-to-left text, as
// many lessons' do not.
TEST(FontChoiceQt, ABiggerFontKeepsTheTextAtTheTopNotTheRow) {
  PinLocalDate(LocalDate{2026, 12, 18});
  InstalledMemoryFile settings;
  AppState app;
  SetResourceTable(BuiltInResources());
  app = BeginStartup(settings.store, StartOn::kRememberedLesson);
  LoadStartupSettings(app);
  ReaderWindow window(app);
  window.resize(480, 360);
  window.Create();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ArticleView& view = *app.articleView;
  for (int i = 0; i < 3; ++i) OnKey(app, window, Key::kPageDown);
  const ViewLine* top = FindFirstVisible(&view).line;
  ASSERT_TRUE(top->style & kStyleRightToLeft);
  int offset = LineEnd(view.text, *top);  // stored backwards: the first word read
  int row = view.topRow;
  ASSERT_GT(row, 0);
  app.font.size = 40;
  ApplyViewFont(app, window);
  const ViewLine* now = FindFirstVisible(&view).line;
  EXPECT_LE(now->textOffset, offset);
  EXPECT_GE(LineEnd(view.text, *now), offset);
  EXPECT_GT(view.topRow, row);
  OnDestroy(app, window);
}

}  // namespace

#include "dialogs_qt_test.moc"

}  // namespace dovrel
