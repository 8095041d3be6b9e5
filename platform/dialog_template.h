#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A dialog template as its source text describes it. Sizes are dialog units.
//
//   dialog WIDTH HEIGHT "Caption" [centre] [okbutton]
//   font SIZE "Face"
//   KIND ID X Y WIDTH HEIGHT [OPTION ...] ["Text"]
//
// KIND is text, picture, edit, list, radio, button or ownerdraw; ID -1 for a
// control the program never addresses. Options: centre, right, border,
// sorted, notify, vscroll, multiline, autohscroll, autovscroll, noprefix,
// tabstop, bitmap=N (a picture's bitmap resource; a picture of width and
// height 0 takes the bitmap's own size).

enum class ControlKind { Text, Picture, Edit, List, Radio, Button, OwnerDrawButton };

enum : uint32_t {
  kControlCentre = 1 << 0,
  kControlRight = 1 << 1,
  kControlBorder = 1 << 2,
  kControlSorted = 1 << 3,
  kControlNotify = 1 << 4,
  kControlVerticalScroll = 1 << 5,
  kControlMultiLine = 1 << 6,
  kControlAutoHorizontalScroll = 1 << 7,
  kControlAutoVerticalScroll = 1 << 8,
  kControlNoPrefix = 1 << 9,
  kControlTabStop = 1 << 10,
};

struct ControlTemplate {
  ControlKind kind;
  int32_t id;
  int32_t x, y, width, height;
  uint32_t options;
  uint16_t bitmapId;
  std::u16string text;
};

struct DialogTemplate {
  int32_t width, height;
  std::u16string caption;
  bool centred;
  bool okButton;  // the caption's OK button
  int32_t fontSize;
  std::u16string fontFace;
  std::vector<ControlTemplate> controls;
};

// 0 on success, else the 1-based number of the first line that is wrong
// (or 1 when the dialog line is missing).
int ParseDialogTemplate(const std::string& text, DialogTemplate* dialog);
