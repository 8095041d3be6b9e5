// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "desktop/text_accessible.h"
#include "platform/theme_colours.h"
#include "state/app_state.h"

class QMenu;

namespace dovrel {

struct ReaderHost;
struct Surface;

// The text area: shows what the view paints into its surface, and hands
// keys, clicks and the wheel to the reader's handlers. The surface is as
// large as the widget, at the screen's pixel ratio.
class TextWidget : public QWidget {
 public:
  TextWidget(AppState& app, ReaderHost& host, QWidget* parent);
  ~TextWidget() override;

  Surface* TextSurface() const { return surface_; }
  // Once the view exists, size changes reach it; it takes the desktop's
  // selection colours.
  void SetViewReady();
  // Shows the text in a theme's colours from the next paint on.
  void SetColourTheme(ColourTheme theme) { theme_ = theme; }
  ColourTheme Theme() const { return theme_; }
  void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
  AppState& App() const { return app_; }
  // The view painted again with the selection as it now is.
  void RepaintSelection();
  // The whole lesson selected.
  void SelectLesson();
  // Tells assistive technology what changed since the last call.
  void AnnounceChanges() { announcer_.Announce(this, app_); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FitSurface();
  // A press on a window that was not active, or was activated by it.
  bool IsFocusClick() const;
  void Tap();  // the last press's tap, unless it only brought the window forward
  void Press(QMouseEvent* event, int clicks);

  AppState& app_;
  ReaderHost& host_;
  Surface* surface_;
  QSize surfaceSize_;
  double surfaceRatio_ = 0;
  bool viewReady_ = false;
  int wheelRest_ = 0;
  ColourTheme theme_ = ColourTheme::kDay;
  QMenu* contextMenu_ = nullptr;
  // A press and release without a drag pages once the double-click time has
  // passed without a second press, so that a double click only selects.
  QTimer tapTimer_;
  QPoint pressAt_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool selecting_ = false;  // the release offers a selection
  QElapsedTimer activatedAt_;
  QElapsedTimer pressedAt_;
  QElapsedTimer doubleClickAt_;  // a press soon after is the third
  QPoint doubleClickPoint_;
  TextAnnouncer announcer_;
};

}  // namespace dovrel
