#pragma once
// Inside the platform layer only: what a window handle holds on the Qt side.
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/surface_backend.h"
#include "platform/window.h"

class QScrollBar;
struct Menu;
struct ToolBarParts;

enum class WindowKind { TopLevel, Dialog, Control, ToolBar, Remote, RemoteOther };

struct Window {
  WindowKind kind;
  std::u16string className;
  std::u16string title;
  WindowProcedure procedure = nullptr;
  Window* parent = nullptr;  // owner of a window or dialog, dialog of a control, owner of a bar
  QPointer<QWidget> frame;   // top-level widget, or the control's own widget
  QPointer<QWidget> client;  // shows the surface and takes the window's input
  Surface* image = nullptr;  // the backing image, what the program draws on
  uint32_t style = 0;
  QPointer<QScrollBar> scrollBar;
  bool paintPending = false;
  bool erasePending = false;
  int sentWidth = -1, sentHeight = -1;
  bool destroyed = false;
  bool ready = true;            // a dialog hears of its size only after it has been initialised
  bool drawingItself = false;   // an owner-drawn control inside its draw request
  // Dialogs.
  bool dialogEnded = false;
  intptr_t dialogResult = 0;
  // Controls.
  int32_t controlId = -1;
  uint32_t controlOptions = 0;
  bool hasOwnFont = false;
  Font ownFont{0, 0, false, {}};
  int lengthLimit = 0;
  // Tool bars.
  ToolBarParts* bar = nullptr;
};

// The live windows, in creation order.
std::vector<Window*>& LiveWindows();
Window* NewWindow(WindowKind kind);
// A top-level window of this process by class (ignoring case) and title.
Window* FindLocalTopLevel(const std::u16string& className, const std::u16string& title);
// The window whose frame or client is this widget, or none.
Window* WindowOfWidget(const QWidget* widget);

// Keeps the backing image at the client's size and pixel ratio.
void FitSurface(Window* window);
// A size message when the client size differs from the last one sent.
void SendSizeIfChanged(Window* window);
void LayOutFrame(Window* window);

// The queue behind the message loop.
void QueueMessage(const Message& message);
void WakeMessageLoop();
// A message for no window, so that a modal loop waiting for input looks at
// whether its dialog has ended.
void WakeDialogLoop();
Window* WindowWaitingForPaint();
// Releases the widgets of destroyed windows; run where no widget code is on the stack.
void ReleaseDestroyedWidgets();

// A control of a dialog, made from its template line at a place in pixels.
Window* CreateControl(Window* dialog, const ControlTemplate& control, const QRect& place);

// Tool bars keep to their owner's top or bottom edge.
void LayOutToolBars(Window* owner);
void ReleaseToolBarParts(Window* bar);

// Dialog handling of messages the procedure left alone.
intptr_t DialogDefault(Window* dialog, uint32_t message, uintptr_t first, intptr_t second);

// A control's text as the user sees it (edit fields keep their own marks).
void SetControlTextOf(Window* control, const QString& text);
QString ControlTextOf(Window* control);

// Copies at most capacity - 1 units and a 0; returns the units copied.
int CopyText(const QString& text, char16_t* buffer, int capacity);

QString ToQString(const char16_t* text);
QString ToQString(const std::u16string& text);
std::u16string FromQString(const QString& text);
