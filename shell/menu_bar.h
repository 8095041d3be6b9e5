#pragma once
#include <cstdint>

struct Menu;
struct Window;

// Commands of the menu and the tool buttons.
enum : uint16_t {
  kCommandChooseArticle = 107,
  kCommandToday = 108,
  kCommandNextArticle = 109,
  kCommandPreviousArticle = 110,
  kCommandSearch = 116,
  kCommandSearchAgain = 117,
  kCommandIndex = 119,
  kCommandReverse = 122,
  kCommandBookmark = 123,
  kCommandCheckForUpdates = 129,
  kCommandAbout = 40004,
  kCommandExit = 40005,
  kCommandFont = 40006,
};

enum CheckMode : int { kCheckToggle = 0, kCheckSet = 1 };

// Builds the bar with the "&Go" menu and the seven buttons on the main window.
void SetUpMenuBar();
// The new check state of the item with `command`, 0 or 1.
int SetMenuCheck(Menu* menu, int mode, uint16_t command, int value);
int SetBookmarkCheck(int mode);
// Also stores the result as the Reverse option.
int SetReverseCheck(int mode);
void InitDialogScreen(Window* dialog, uint32_t flags);
// Greys out the commands whose dialogs are not in this build.
void DisableMissingCommands();
