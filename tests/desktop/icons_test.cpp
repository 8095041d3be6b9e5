// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "desktop/application.h"
#include "desktop/command_bar.h"
#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "platform/surface.h"
#include "resources/builtin_resources.h"
#include "shell/command_table.h"
#include "state/product_names.h"

namespace dovrel {

namespace {

QImage Plain(const QImage& image) {
  QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  plain.setDevicePixelRatio(1);
  return plain;
}

// The window's icon comes with the first paint, not before, and offers
// every size a task bar or a window list draws, each drawn at that size.
TEST(Icons, WindowOffersEachTaskBarSizeFromItsFirstPaint) {
  SetResourceTable(BuiltInResources());
  SettingsStore settings(nullptr, kSettingsKey);
  SetUpReaderApplication(*qApp, settings);
  QWidget window;
  window.resize(200, 100);
  SetIconAfterFirstPaint(window);
  EXPECT_TRUE(window.windowIcon().isNull());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QList<QSize> sizes;
  for (int size : {16, 22, 24, 32, 48, 64}) sizes << QSize(size, size);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }, 2000));
  EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
  for (const QSize& size : sizes) EXPECT_EQ(window.windowIcon().pixmap(size, 1.0).size(), size);
}

// At each scale a button's image is the strip drawn for that scale: at 2,
// 32 x 32 device pixels of its own, not the 16 x 16 image enlarged.
TEST(Icons, ButtonsAreDrawnForEachScale) {
  SetResourceTable(BuiltInResources());
  QWidget window;
  CommandBar bar = BuildCommandBar(&window, false, [](uint16_t) {});
  struct Case {
    qreal scale;
    uint16_t bitmap;
    int pixels;
  };
  for (const Case& c : {Case{1, kButtonBitmap, 16}, Case{1.5, ScaledBitmapId(kButtonBitmap, 150), 24},
                        Case{2, ScaledBitmapId(kButtonBitmap, 200), 32}}) {
    SCOPED_TRACE(c.scale);
    Bitmap* bitmap = LoadBitmapResource(c.bitmap);
    const QImage* strip = ImageOfBitmap(bitmap);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->size(), QSize(7 * c.pixels, c.pixels));
    for (const ToolButton& button : ToolButtons()) {
      SCOPED_TRACE(button.image);
      QPixmap pixmap = bar.actions.at(button.command)->icon().pixmap(QSize(16, 16), c.scale);
      ASSERT_EQ(pixmap.size(), QSize(c.pixels, c.pixels));
      EXPECT_EQ(Plain(pixmap.toImage()), Plain(strip->copy(button.image * c.pixels, 0, c.pixels, c.pixels)));
    }
    DeleteBitmap(bitmap);
  }
}

}  // namespace

}  // namespace dovrel
