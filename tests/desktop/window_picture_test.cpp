// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's first window on a wide screen, as a picture: the text stands
// in a centred column, its ink at least the least margin from the text
// area's edges. With DOVREL_WINDOW_PICTURE set, the window's picture is also
// written there (scripts/reader-window-picture makes the README's with it).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdlib>

#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// The box around the dark pixels: the letters, the rules, the headings.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(WindowPicture, AWideFirstWindowKeepsItsInkAMarginFromEveryEdge) {
  InstalledMemoryFile settings;
  AppState app;
  PinLocalDate(LocalDate{2026, 12, 18});
  SetResourceTable(BuiltInResources());
  app = BeginStartup(settings.store, StartOn::kRememberedLesson);
  LoadStartupSettings(app);
  ReaderWindow window(app);
  window.resize(1280, 683);  // two thirds of a 1280 x 1024 screen's height
  window.Create();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QImage text = window.Text()->grab().toImage();
  QRect ink = InkOf(text);
  ASSERT_FALSE(ink.isEmpty());
  const int margin = app.minimumMargin;
  ASSERT_GT(margin, 0);
  EXPECT_GE(ink.left(), margin);
  EXPECT_GE(ink.top(), margin);
  EXPECT_LE(ink.right(), text.width() - 1 - margin);
  // A column of readable lines, centred: far narrower than the area, with
  // as much paper on either side.
  EXPECT_LT(ink.width(), text.width() * 3 / 4);
  EXPECT_NEAR(ink.left(), text.width() - 1 - ink.right(), text.width() / 20);
  if (const char* out = std::getenv("DOVREL_WINDOW_PICTURE")) {
    EXPECT_TRUE(window.grab().save(out));
  }
  OnDestroy(app, window);
}

}  // namespace

}  // namespace dovrel
