// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place, offscreen: a stored place held to the screen's free
// area, and a hand-over that brings a minimised window back as it was.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include "desktop/hand_over.h"
#include "desktop/instance_request.h"
#include "desktop/window_geometry.h"

namespace dovrel {

namespace {

// Checks that a window gets back a usable place and its former state. The first test restores
// placements measured from the primary screen's free area and compares the resulting position and
// size; the second minimises a shown window, hands over to it and expects the state it had before.
TEST(WindowPlace, AStoredPlaceIsHeldToTheScreensFreeArea) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const int w = 300, h = 200;
  // QRect's right and bottom are the last pixels inside, hence the + 1: in an area 800 wide from
  // 0, right() is 799 and a 300 wide window fits last at 500.
  const int right = area.right() + 1 - w, bottom = area.bottom() + 1 - h;
  QRect centred(0, 0, w, h);
  centred.moveCenter(area.center());
  struct Case {
    const char* what;
    QRect stored;
    QPoint at;
  };
  // Each axis is held by itself. A window still partly on the area (200 of its 300 columns at
  // right + 100) is pushed to the edge; one that touches no screen is centred.
  const Case cases[] = {
      {"inside", {area.left() + 40, area.top() + 30, w, h}, {area.left() + 40, area.top() + 30}},
      {"above and left (a Wayland run's -3,-30)", {area.left() - 3, area.top() - 30, w, h}, area.topLeft()},
      {"past the right and bottom edges", {right + 100, bottom + 90, w, h}, {right, bottom}},
      {"past the left edge only", {area.left() - 120, area.top() + 50, w, h}, {area.left(), area.top() + 50}},
      {"off every screen", {area.right() + 5000, area.bottom() + 5000, w, h}, centred.topLeft()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QMainWindow window;
    ASSERT_TRUE(RestoreWindowPlacement(window, WindowPlacement{c.stored.x(), c.stored.y(), w, h, 0}));
    EXPECT_EQ(window.pos(), c.at);
    EXPECT_EQ(window.size(), QSize(w, h));
  }
  QMainWindow large;
  ASSERT_TRUE(RestoreWindowPlacement(large, WindowPlacement{area.left() - 10, area.top() - 10, 99999, 99999, 0}));
  EXPECT_EQ(QRect(large.pos(), large.size()), area) << "larger than the screen: the whole free area";
}

TEST(WindowPlace, AHandOverBringsAMinimisedWindowBackAsItWas) {
  for (Qt::WindowState before : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowNoState}) {
    SCOPED_TRACE(before);
    QMainWindow window;
    window.resize(300, 200);
    window.setWindowState(before);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    bool today = false;
    EXPECT_EQ(HandOver(&window, [&today] { today = true; }), kAnswerForward);
    EXPECT_FALSE(today);
    // Activation is up to the window system, so that flag is masked out.
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, before);
  }
}

}  // namespace

}  // namespace dovrel
