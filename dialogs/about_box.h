// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/dialog_result.h"
#include "platform/surface.h"
#include "state/product_names.h"
#include "state/version.h"
#include "textcode/translatable.h"

namespace dovrel {

// The About box: the program's name, picture and version, a notice, and a
// link that hands the maker's website to the desktop's opener.

constexpr uint16_t kAboutBitmap = 113;  // 65 x 72, one bit a pixel
inline constexpr const char16_t* kAboutCaption = kProductCaption;
inline constexpr const char16_t* kAboutTitle = kProductTitle;
constexpr char16_t kAboutVersion[] = u"Version " DOVREL_VERSION;
constexpr char16_t kAboutNotice[] = TRANSLATABLE("AboutBoxWindow", "Free software under the GPL 3 or later");
constexpr char16_t kLinkFallbackFace[] = u"Tahoma";

struct WindowEdge {
  int width;
  int height;
};

// What the About box's model asks of its dialog.
struct AboutBoxHost {
  virtual ~AboutBoxHost() = default;
  // The link control's drawing surface.
  virtual Surface* LinkSurface() = 0;
  // The face and height of the control's font; false when it has none that
  // the surfaces can name.
  virtual bool LinkControlFont(char16_t (&face)[32], int* height) = 0;
  virtual std::u16string LinkText() = 0;
  // The control is drawn with `font` from now on (none: the box is closing).
  virtual void SetLinkFont(const Font* font) = 0;
  // Keeps the link's place, shows it at this size.
  virtual void ResizeLink(int width, int height) = 0;
  virtual WindowEdge Edge() = 0;
  // Hands the address to the desktop's opener, with the link as owner.
  virtual void OpenAddress(std::string_view address) = 0;
  virtual void EndDialog(DialogResult result) = 0;
};

struct AboutBox {
  std::unique_ptr<Font> linkFont;  // held while the box is open
};

void OnAboutBoxOpen(AboutBox& box, AboutBoxHost& host);
// OK or Cancel: the box ends and lets the link's font go.
void EndAboutBox(AboutBox& box, AboutBoxHost& host, DialogResult result);
// Draws the link into `surface` over `item`.
void OnAboutBoxDrawLink(AboutBox& box, AboutBoxHost& host, Surface* surface, const PixelRect& item);

// The link's font: underlined, heavy, the control's face (else Tahoma) and
// height (else 10 points at the surface's resolution); the control takes it
// and is sized to its text.
std::unique_ptr<Font> SetUpLinkButton(AboutBoxHost& host);
// The text in blue on white, half an edge in from the left.
void DrawLinkButton(AboutBoxHost& host, const Font& font, Surface* surface, const PixelRect& item);
// 10 points at `pixelsPerInch`, as a (negative) character height.
int LinkFontHeight(int pixelsPerInch);
// A click on the link.
void OpenWebsite(AboutBoxHost& host);

}  // namespace dovrel
