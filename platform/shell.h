#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Window;

// The handheld shell's services, as they stand on a desktop.

// Opens an address with the desktop's opener ("Open" is the one verb). Never
// reports an error.
void OpenInShell(Window* owner, const char16_t* verb, const char16_t* address);
// Tests record the addresses instead of opening them.
void StartRecordingShellOpens();
void StopRecordingShellOpens();
const std::vector<std::u16string>& RecordedShellOpens();

// Shell full-screen flags: hiding the taskbar makes the window full screen,
// showing it makes it normal again; the input-panel and start-icon flags have
// no meaning here.
enum : uint32_t {
  kFullScreenShowTaskBar = 0x1,
  kFullScreenHideTaskBar = 0x2,
  kFullScreenShowInputPanel = 0x4,
  kFullScreenHideInputPanel = 0x8,
  kFullScreenShowStartIcon = 0x10,
  kFullScreenHideStartIcon = 0x20,
};
void SetShellFullScreen(Window* window, uint32_t flags);

// No input panel, taskbar control or common controls to start on a desktop.
void SetInputPanelDown(Window* window);
void HideInputPanel();
void StartCommonControls();
void HandleSettingChange(Window* window, uintptr_t first, intptr_t second);

struct PlatformVersion {
  uint32_t major;
  uint32_t minor;
};
// Below 4.21, so that the program's own option decides where its bar goes.
PlatformVersion ReadPlatformVersion();

// Full path of the running program, at most capacity - 1 units and a 0;
// returns the units copied, 0 when unknown.
int ReadProgramPath(char16_t* buffer, int capacity);

// Compares ignoring letter case: <0, 0, >0.
int CompareTextIgnoringCase(const char16_t* a, const char16_t* b);
