// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's style paints the tool bar and the scroll bars a tile at a
// time: the same pixels as the base style, without starting Qt's painting
// threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

#include <memory>

#include "desktop/serial_fills_style.h"

namespace dovrel {

namespace {

std::unique_ptr<QStyle> Fusion() { return std::unique_ptr<QStyle>(QStyleFactory::create("Fusion")); }

QImage Picture(QWidget& widget, QStyle* style, qreal scale) {
  widget.setStyle(style);
  QImage image(widget.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);  // no pixel left unpainted passes unseen
  widget.render(&image);
  return image;
}

// Bars as long as a window, at the top, part way, at the end; either way
// round (the Hebrew interface has the text's bar on the left); at scale 1
// and 2.
TEST(SerialFillsStyle, ScrollBarsLookAsTheBaseStyleDrawsThem) {
  std::unique_ptr<QStyle> ours(SerialFillsStyle(Fusion().release())), base = Fusion();
  struct Case {
    Qt::Orientation orientation;
    Qt::LayoutDirection direction;
    int value;
    qreal scale;
  };
  for (const Case& c : {Case{Qt::Vertical, Qt::RightToLeft, 0, 1}, Case{Qt::Vertical, Qt::LeftToRight, 37, 1},
                        Case{Qt::Vertical, Qt::RightToLeft, 100, 2}, Case{Qt::Horizontal, Qt::RightToLeft, 50, 1},
                        Case{Qt::Horizontal, Qt::LeftToRight, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << c.orientation << " " << c.direction << " " << c.value << " " << c.scale);
    QScrollBar bar(c.orientation);
    bar.setLayoutDirection(c.direction);
    bar.setRange(0, 100);
    bar.setPageStep(30);
    bar.setValue(c.value);
    bar.resize(c.orientation == Qt::Vertical ? QSize(15, 651) : QSize(533, 15));
    EXPECT_EQ(Picture(bar, ours.get(), c.scale), Picture(bar, base.get(), c.scale));
  }
}

// Along the top of a window as wide as a screen, and down its side.
TEST(SerialFillsStyle, ToolBarsLookAsTheBaseStyleDrawsThem) {
  std::unique_ptr<QStyle> ours(SerialFillsStyle(Fusion().release())), base = Fusion();
  for (Qt::ToolBarArea area : {Qt::TopToolBarArea, Qt::LeftToolBarArea})
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      SCOPED_TRACE(testing::Message() << area << " " << direction);
      QMainWindow window;
      window.setLayoutDirection(direction);
      auto* bar = new QToolBar(QStringLiteral("bar"));
      window.addToolBar(area, bar);
      bar->addAction(QStringLiteral("File"));
      bar->addSeparator();
      bar->addAction(QStringLiteral("Help"));
      window.resize(1280, 683);
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      for (qreal scale : {1.0, 2.0}) EXPECT_EQ(Picture(*bar, ours.get(), scale), Picture(*bar, base.get(), scale));
    }
}

// Qt's painting threads, once started, stay for half a minute: a fill that
// went to them would leave more threads in the process than before.
TEST(SerialFillsStyle, PaintingATallScrollBarAndAWideToolBarStartsNoThread) {
  std::unique_ptr<QStyle> ours(SerialFillsStyle(Fusion().release()));
  QScrollBar scrollBar(Qt::Vertical);
  scrollBar.setRange(0, 100);
  scrollBar.resize(15, 1000);
  auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
  const qsizetype before = threads();
  QMainWindow window;  // its first paint included
  window.setStyle(ours.get());
  QToolBar* toolBar = window.addToolBar(QStringLiteral("bar"));
  toolBar->setStyle(ours.get());
  toolBar->addAction(QStringLiteral("File"));
  window.resize(1280, 683);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (qreal scale : {1.0, 2.0}) {
    Picture(scrollBar, ours.get(), scale);
    Picture(*toolBar, ours.get(), scale);
  }
  EXPECT_EQ(threads(), before);
}

}  // namespace

}  // namespace dovrel
