#pragma once
#include <cstdint>

#include "platform/messages.h"
#include "platform/surface.h"

// Windows of the program: top-level windows made from a registered class,
// dialogs, their controls and tool bars are all handles of this type. A
// handle stays safe to pass after its window is destroyed: every operation
// then does nothing.
struct Window;

// A window or dialog procedure. Window procedures return the message's result;
// dialog procedures return non-zero for a message they handled.
using WindowProcedure = intptr_t (*)(Window* window, uint32_t message, uintptr_t first, intptr_t second);

// Window styles the program uses.
enum : uint32_t {
  kStyleVerticalScrollBar = 0x00200000,
  kStyleVisible = 0x10000000,
};

// Position or size that leaves the choice to the platform.
constexpr int32_t kDefaultPlacement = INT32_MIN;

// 0 on success; -1 when the name is empty or taken by another procedure.
int RegisterWindowClass(const char16_t* className, WindowProcedure procedure);

// The icon of the class's windows: an icon resource (type 14) holding an
// image file (PNG, XPM, ICO or BMP). -1 when the class or the icon is missing.
int SetWindowClassIcon(const char16_t* className, uint16_t iconId);

// Makes a top-level window of a registered class, `width` x `height` being
// its client size at first (MoveWindow later places the whole window). The
// create message, then a size message with the client size, reach the
// procedure during the call; the window is shown when its style says so.
// None when the class is unknown or the create message returned -1.
Window* CreateTopLevelWindow(const char16_t* className, const char16_t* title, uint32_t style, int32_t x, int32_t y,
                             int32_t width, int32_t height, Window* parent);

// A top-level window with this class and title, in this process or, through
// the single-instance channel, in a running copy of the program of the same
// user. An empty title matches only an empty title.
Window* FindTopLevelWindow(const char16_t* className, const char16_t* title);
// True when the window is one of a running copy, not of this process.
bool IsRemoteWindow(Window* window);

Window* GetForegroundWindow();
Window* GetParentWindow(Window* window);
void BringWindowForward(Window* window);

void ShowWindow(Window* window);
void HideWindow(Window* window);
bool IsWindowVisible(Window* window);
// Full screen or back (the window's own state).
void SetWindowFullScreen(Window* window, bool fullScreen);
bool IsWindowFullScreen(Window* window);

// Screen rectangle of the whole window (for a control: its place within the
// dialog's client area); client rectangle with origin 0, 0.
PixelRect GetWindowRect(Window* window);
PixelRect GetClientRect(Window* window);
// Places the window (for a control: within its dialog). Moving the frame of a
// top-level window sends a size message when its client size changes.
void MoveWindow(Window* window, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint);

// Marks a rectangle (none: all) for repaint; paint messages follow from the loop.
void InvalidateWindow(Window* window, const PixelRect* rect, bool erase);
// Sends the paint message now when a repaint is pending.
void UpdateWindowNow(Window* window);
// Inside a paint message: erases when asked (erase-background message with the
// surface as first parameter) and marks the window painted. Returns the surface.
Surface* BeginPaint(Window* window);
void EndPaint(Window* window);

// The window's drawing surface: a backing image the window shows. The program
// may draw on it at any moment; what it draws appears at the next repaint of
// the screen. Valid until the window is destroyed; giving it back is a no-op
// kept for symmetry with the callers.
Surface* GetWindowSurface(Window* window);
void ReleaseWindowSurface(Window* window, Surface* surface);

// Sends the destroy message and removes the window with its children.
void DestroyWindow(Window* window);
bool IsWindowAlive(Window* window);

// What a window does with a message its procedure leaves alone: close
// destroys, paint validates, erase fills with the class background.
intptr_t DefaultProcedure(Window* window, uint32_t message, uintptr_t first, intptr_t second);

// Calls the window's procedure and returns its result.
intptr_t SendMessage(Window* window, uint32_t message, uintptr_t first, intptr_t second);
// Queues a message for the loop. False for a dead window.
bool PostMessage(Window* window, uint32_t message, uintptr_t first, intptr_t second);

// The window's vertical scroll bar: range 0..maximum and the thumb position,
// redrawn; a range of 0 disables it. A window made without the scroll-bar
// style (a dialog) gets one here, lying over the right edge of its client
// area, as wide as the vertical scroll-bar metric. The bar's own moves are
// undone: the user's actions arrive as vertical scroll messages and the
// program sets the position it wants.
void SetVerticalScrollBar(Window* window, int32_t maximum, int32_t position);
int32_t GetVerticalScrollPosition(Window* window);
int32_t GetVerticalScrollMaximum(Window* window);

void SetWindowText(Window* window, const char16_t* text);
