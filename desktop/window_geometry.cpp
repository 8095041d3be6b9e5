// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_geometry.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace dovrel {

namespace {

// A short line of words and three rows of text at the default size.
constexpr int kMinimumTextWidth = 160;
constexpr int kMinimumTextHeight = 72;

// Wayland does not tell a program where its window stands.
bool PlatformReportsPlace() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A rectangle moved into `area`, its top left first where it is larger.
QRect MovedInto(QRect place, const QRect& area) {
  // The inner min holds the right edge in, and the outer max then favours the left. In an area
  // from 0 to 99, a place 30 wide at 90 moves to 100 - 30 = 70; one 120 wide gets -20, raised to
  // 0. The + 1 is there because QRect's right() is the last pixel inside.
  place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
  place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
  return place;
}

}  // namespace

QSize DefaultWindowSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 480, 800);
  // On the 480 by 800 used without a screen, this gives 533, and a width of 426.
  int height = area.height() * 2 / 3;
  return QSize(std::min(area.width(), height * 4 / 5), height);
}

QSize MinimumWindowSize(const QMainWindow& window) {
  int bar = 0;
  for (QToolBar* toolBar : window.findChildren<QToolBar*>()) bar += toolBar->sizeHint().height();
  return QSize(kMinimumTextWidth, kMinimumTextHeight + bar);
}

WindowPlacement PlacementOf(const QMainWindow& window, const WindowPlacement& stored) {
  bool normal = !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  QRect place = normal ? QRect(window.pos(), window.size()) : window.normalGeometry();
  // Keeps the stored corner, so that saving does not replace it with one the platform never
  // reported; the size is still the window's own.
  if (!PlatformReportsPlace()) place.moveTopLeft(QPoint(stored.left, stored.top));
  return WindowPlacement{place.x(), place.y(), place.width(), place.height(), window.isMaximized() ? 1 : 0};
}

bool RestoreWindowPlacement(QMainWindow& window, const WindowPlacement& placement) {
  if (placement.width <= 0 || placement.height <= 0) return false;
  QRect place(placement.left, placement.top, placement.width, placement.height);
  QScreen* screen = QGuiApplication::screenAt(place.center());
  bool centre = !screen;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    QRect area = screen->availableGeometry();
    // The window's minimum is applied last and so wins over the free area; the place may then be
    // too large, and MovedInto keeps its top left in sight.
    place.setSize(place.size().boundedTo(area.size()).expandedTo(window.minimumSize()));
    if (centre) place.moveCenter(area.center());
    place = MovedInto(place, area);
  }
  window.resize(place.size());
  window.move(place.topLeft());
  // Comes after the size and place, which are those of the normal window.
  if (placement.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
  return true;
}

}  // namespace dovrel
