#pragma once
// Inside the platform layer only: the widgets behind windows and dialogs.
#include <QWidget>

struct Window;

// Shows a window's backing image and turns the desktop's input into the
// window's messages: keys, presses, the wheel, resizes.
class ClientWidget : public QWidget {
 public:
  ClientWidget(Window* window, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Window* window_;
  int wheelRest_ = 0;
};

// The frame of a top-level window: its close button, activation, resizes.
class TopLevelFrame : public QWidget {
 public:
  explicit TopLevelFrame(Window* window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Window* window_;
};

// Paints a window's backing image into a widget.
void PaintBackingImage(Window* window, QWidget* widget);
// Sends the activate message when the frame's activation changed.
void SendActivation(Window* window, bool active);
// The window's own scroll bar sends scroll messages for the user's actions.
void ConnectScrollBar(Window* window);
