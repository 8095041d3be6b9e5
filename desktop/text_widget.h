#pragma once
#include <QWidget>

#include "platform/theme_colours.h"
#include "state/app_state.h"

class QMenu;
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
  // Once the view exists, size changes reach it.
  void SetViewReady() { viewReady_ = true; }
  // Shows the text in a theme's colours from the next paint on.
  void SetColourTheme(ColourTheme theme) { theme_ = theme; }
  ColourTheme Theme() const { return theme_; }
  void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FitSurface();

  AppState& app_;
  ReaderHost& host_;
  Surface* surface_;
  QSize surfaceSize_;
  double surfaceRatio_ = 0;
  bool viewReady_ = false;
  int wheelRest_ = 0;
  ColourTheme theme_ = ColourTheme::kDay;
  QMenu* contextMenu_ = nullptr;
};
