#include "shell/startup.h"

#include <algorithm>

#include "calendar/schedule.h"
#include "platform/accelerators.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/settings_access.h"
#include "shell/startup_state.h"
#include "store/store_report.h"

StartupState g_startup;

namespace {

constexpr uint16_t kAcceleratorTable = 3;
constexpr uint16_t kTodayCommand = 108;
// Window sizes are 16-bit, so a larger gutter never fits twice in one and
// is never applied; holding it there keeps the sums around the view in range.
constexpr int32_t kLargestGutter = 32767;

int32_t SharedOption(const char16_t* name, int32_t defaultValue) {
  return ReadNumberSetting(kSharedOptionsKey, name, defaultValue);
}

bool IsTodaySwitch(const std::u16string& line) { return !line.empty() && !CompareTextIgnoringCase(line.c_str(), u"/today"); }

// The top of the parent chain of the foreground window, or none.
Window* ForegroundTop() {
  Window* w = GetForegroundWindow();
  while (w && GetParentWindow(w)) w = GetParentWindow(w);
  return w;
}

// A running copy gets Today when it is in front, else is brought forward.
bool HandOverToRunningCopy() {
  Window* running = FindTopLevelWindow(kMainWindowName, kMainWindowName);
  if (!running) return false;
  Window* top = ForegroundTop();
  if (GetForegroundWindow() == running) SendMessage(running, kMsgCommand, kTodayCommand, 0);
  if (top != running) BringWindowForward(running);
  return true;
}

void FindTaskbar() {
  g_startup.taskbar = FindTopLevelWindow(u"HHTaskBar", u"");
  g_startup.taskbarWasVisible = g_startup.taskbar && IsWindowVisible(g_startup.taskbar);
}

void GiveTaskbarBack() {
  if (g_startup.taskbar && g_startup.taskbarWasVisible) ShowWindow(g_startup.taskbar);
}

Window* CreateMainWindow() {
  if (RegisterWindowClass(kMainWindowName, MainWindowProcedure) != 0) return nullptr;
  uint32_t style = kStyleVisible;
  if (g_app.flags & kFlagScrollBarMask) style |= kStyleVerticalScrollBar;
  return CreateTopLevelWindow(kMainWindowName, kMainWindowName, style, kDefaultPlacement, kDefaultPlacement,
                              kDefaultPlacement, kDefaultPlacement, nullptr);
}

// The move takes the window up over the taskbar's strip. Where the shell
// request itself covers the screen, a move would only undo it.
void EnterFullScreen(Window* window) {
  PixelRect r = GetWindowRect(window);
  SetShellFullScreen(window, kFullScreenHideTaskBar | kFullScreenHideInputPanel | kFullScreenHideStartIcon);
  if (!IsWindowFullScreen(window)) MoveWindow(window, r.left, 0, r.right, r.bottom, false);
}

int RunMessageLoop(const AcceleratorTable* accelerators) {
  Message message{};
  int fetched;
  while ((fetched = GetNextMessage(&message)) > 0) {
    if (TranslateAcceleratorMessage(nullptr, accelerators, message)) continue;
    TranslateKeyMessage(message);
    DispatchMessage(message);
  }
  return fetched == 0 ? static_cast<int>(message.first) : 0;
}

void ShowStoreMessage(const char* message) {
  std::u16string text(message, message + std::char_traits<char>::length(message));
  ShowMessageBox(nullptr, text.c_str(), u"", kMessageBoxOk);
}

}  // namespace

int RunProgram(const std::u16string& commandLine) {
  SetStoreReporter(ShowStoreMessage);
  ClearAppState(g_app);
  g_startup = StartupState{};
  g_startup.ignoreActivate = SharedOption(u"IgnoreActivate", 0);
  g_startup.fullScreen = SharedOption(u"FullScreen", 0);
  g_startup.searchInputPanel = SharedOption(u"AllowSipInHebrewSearch", 1);
  if (g_startup.fullScreen) FindTaskbar();
  g_app.menuBarAtBottom = SharedOption(u"MenuBarOnBottom", 0);
  g_app.gutter = std::clamp(SharedOption(u"SurroundingGutter", 0), 0, kLargestGutter);
  g_app.todaySwitch = IsTodaySwitch(commandLine) ? 1 : 0;
  if (HandOverToRunningCopy()) return 0;
  StartCommonControls();
  if (g_startup.taskbar) HideWindow(g_startup.taskbar);
  LoadSettings(g_app);
  ChooseLesson(g_app, 0, g_app.todaySwitch);
  Window* window = CreateMainWindow();
  if (!window) {
    GiveTaskbarBack();
    return 0;
  }
  if (g_startup.fullScreen) EnterFullScreen(window);
  ShowWindow(window);
  UpdateWindowNow(window);
  AcceleratorTable* accelerators = LoadAcceleratorTable(kAcceleratorTable);
  int code = RunMessageLoop(accelerators);
  DestroyAcceleratorTable(accelerators);
  GiveTaskbarBack();
  return code;
}
