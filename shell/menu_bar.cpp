#include "shell/menu_bar.h"

#include "index/bookmarks.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/shell.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "shell/startup_state.h"
#include "view/article_view.h"

namespace {

constexpr uint16_t kMenuResource = 102;
constexpr uint16_t kButtonBitmap = 114;

const ToolButton kButtons[] = {
    {0, kCommandPreviousArticle}, {1, kCommandToday},  {2, kCommandNextArticle}, {3, kCommandFont},
    {4, kCommandSearch},          {5, kCommandSearchAgain}, {6, kCommandChooseArticle},
};

const char16_t* const kTooltips[] = {u"",          u"Previous Day", u"Today",        u"Next Day",
                                     u"Choose Font", u"Search",     u"Search Again", u"Choose Article"};

const uint16_t kMissingCommands[] = {kCommandChooseArticle, kCommandSearch, kCommandSearchAgain, kCommandIndex,
                                     kCommandCheckForUpdates, kCommandAbout, kCommandFont};

bool NewerShell(PlatformVersion v) { return (v.major == 4 && v.minor >= 21) || v.major >= 5; }

Menu* BarMenu() { return g_app.menuBarWindow ? ToolBarMenu(g_app.menuBarWindow) : nullptr; }

}  // namespace

void SetUpMenuBar() {
  if (NewerShell(ReadPlatformVersion())) g_app.menuBarAtBottom = 1;
  Window* bar = CreateToolBar(g_app.mainWindow, g_app.menuBarAtBottom != 0);
  g_app.menuBarWindow = bar;
  if (!bar) {
    g_app.menuBarHeight = 0;
    return;
  }
  InsertToolBarMenu(bar, LoadMenuResource(kMenuResource));
  SetToolBarTooltips(bar, kTooltips, 8);
  AddToolBarBitmap(bar, kButtonBitmap, 7, 16, 16);
  AddToolBarButtons(bar, kButtons, 7);
  // Taken once the bar holds everything, since a desktop bar grows with its buttons.
  g_app.menuBarHeight = ToolBarHeight(bar);
  if (g_startup.fullScreen && !g_app.menuBarAtBottom) AddToolBarCloseButton(bar);
  ShowWindow(bar);
}

// Without a menu nothing is shown, and the result is the state asked for.
int SetMenuCheck(Menu* menu, int mode, uint16_t command, int value) {
  if (mode == kCheckSet) {
    bool on = value != 0;
    if (menu) SetMenuItemCheck(menu, command, on);
    return on ? 1 : 0;
  }
  int current = menu ? MenuItemCheck(menu, command) : (value != 0);
  int toggled = current > 0 ? 0 : 1;
  if (menu) SetMenuItemCheck(menu, command, toggled != 0);
  return toggled;
}

int SetBookmarkCheck(int mode) {
  return SetMenuCheck(BarMenu(), mode, kCommandBookmark, IsLessonBookmarked(g_app));
}

int SetReverseCheck(int mode) {
  int on = SetMenuCheck(BarMenu(), mode, kCommandReverse, (g_app.flags & kFlagReverse) != 0);
  if (on)
    g_app.flags |= kFlagReverse;
  else
    g_app.flags &= ~kFlagReverse;
  SetViewReverse(g_app.articleView, on != 0);
  return on;
}

// The handheld also moves a full-screen-sized dialog up over the taskbar's
// strip; desktop dialogs keep their own size, and such a move only stretches
// them, so they stay where the platform put them.
void InitDialogScreen(Window* dialog, uint32_t flags) {
  SetUpShellDialog(dialog, g_startup.fullScreen ? flags : flags | kDialogSetUpDoneButton);
}

void DisableMissingCommands() {
  Menu* menu = BarMenu();
  for (uint16_t command : kMissingCommands) {
    if (menu) SetMenuItemEnabled(menu, command, false);
    if (g_app.menuBarWindow) SetToolButtonEnabled(g_app.menuBarWindow, command, false);
  }
}
