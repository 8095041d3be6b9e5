#pragma once
#include <cstdint>

struct Window;

// Message numbers the window and dialog procedures receive.
enum : uint32_t {
  kMsgNull = 0,
  kMsgCreate = 1,
  kMsgDestroy = 2,
  kMsgSize = 5,
  kMsgActivate = 6,
  kMsgPaint = 15,
  kMsgClose = 16,
  kMsgQuit = 18,
  kMsgEraseBackground = 20,
  kMsgSettingChange = 26,
  kMsgDrawItem = 43,
  kMsgWindowPositionChanged = 71,
  kMsgHelp = 83,
  kMsgKeyDown = 256,
  kMsgKeyUp = 257,
  kMsgChar = 258,
  kMsgSystemKeyDown = 260,
  kMsgSystemKeyUp = 261,
  kMsgInitDialog = 272,
  kMsgCommand = 273,
  kMsgVerticalScroll = 277,
  kMsgPenDown = 513,
  kMsgPenUp = 514,
  kMsgCloseRequest = 1023,
};

// Activation states in the low word of the activate message's first parameter.
enum : uint16_t { kActivateInactive = 0, kActivateActive = 1, kActivateByClick = 2 };

// Command numbers the dialogs share.
enum : uint16_t { kCommandOk = 1, kCommandCancel = 2 };

// Notification codes in the high word of a control's command message.
enum : uint16_t {
  kNotifyClicked = 0,
  kNotifyListSelectionChanged = 1,
  kNotifyListDoubleClicked = 2,
  kNotifyEditChanged = 0x300,
};

// Scroll-bar request codes in the low word of the vertical scroll message.
enum : uint16_t {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
  kScrollEnd = 8,
};

// Virtual-key codes of key messages.
enum : uint16_t {
  kKeyBack = 0x08,
  kKeyTab = 0x09,
  kKeyReturn = 0x0D,
  kKeyShift = 0x10,
  kKeyControl = 0x11,
  kKeyMenu = 0x12,
  kKeyEscape = 0x1B,
  kKeySpace = 0x20,
  kKeyPrior = 0x21,
  kKeyNext = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKeyF1 = 0x70,  // F1 .. F24 follow in order
  kKeyF3 = 0x72,
};

// Modifier keys held when a key message was made.
enum : uint8_t { kModShift = 1, kModControl = 2, kModAlt = 4 };

// One message as the loop fetches it.
struct Message {
  Window* window;
  uint32_t message;
  uintptr_t first;
  intptr_t second;
  uint8_t modifiers;       // key messages: kMod* bits held
  char16_t character;      // key-down messages: the character the key types, or 0
};

constexpr uint16_t LowWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xffff); }
constexpr uint16_t HighWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xffff); }
constexpr uintptr_t MakeParam(uint16_t low, uint16_t high) {
  return static_cast<uintptr_t>(low) | (static_cast<uintptr_t>(high) << 16);
}
