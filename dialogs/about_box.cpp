// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_box.h"

#include <iterator>

#include "dialogs/web_addresses.h"

namespace dovrel {

namespace {

// Runs the link of an about box through its host. Opening picks a font, hands it to the control
// and sizes the link to its text; drawing paints that text blue on white. The box owns the font
// from opening to end, while the host gets only a pointer. Measuring and drawing both take the
// text cut to this length, so they agree.
constexpr size_t kLinkTextUnits = 100;

std::u16string LinkTextOf(AboutBoxHost& host) {
  std::u16string text = host.LinkText();
  if (text.size() > kLinkTextUnits) text.resize(kLinkTextUnits);
  return text;
}

}  // namespace

void OnAboutBoxOpen(AboutBox& box, AboutBoxHost& host) { box.linkFont = SetUpLinkButton(host); }

void EndAboutBox(AboutBox& box, AboutBoxHost& host, DialogResult result) {
  host.EndDialog(result);
  if (box.linkFont) {
    // The host drops its pointer before the font is destroyed.
    host.SetLinkFont(nullptr);
    box.linkFont.reset();
  }
}

void OnAboutBoxDrawLink(AboutBox& box, AboutBoxHost& host, Surface* surface, const PixelRect& item) {
  // Without a font of its own, the box draws with a default one that lives just for this call.
  if (box.linkFont) DrawLinkButton(host, *box.linkFont, surface, item);
  else DrawLinkButton(host, *MakeFont(surface, FontRequest{}), surface, item);
}

// At 96 pixels per inch this is -960 / 72 = -13, the fraction dropped.
int LinkFontHeight(int pixelsPerInch) { return -10 * pixelsPerInch / 72; }

std::unique_ptr<Font> SetUpLinkButton(AboutBoxHost& host) {
  Surface* surface = host.LinkSurface();
  char16_t face[32] = {};
  int height = 0;
  if (!host.LinkControlFont(face, &height)) {
    face[0] = 0;
    height = 0;
  }
  if (!face[0]) std::char_traits<char16_t>::copy(face, kLinkFallbackFace, std::size(kLinkFallbackFace));
  if (height == 0) height = LinkFontHeight(VerticalPixelsPerInch(surface));
  std::unique_ptr<Font> font = MakeFont(surface, FontRequest{height, kFontWeightHeavy, true, face, 97});
  std::u16string text = LinkTextOf(host);
  host.SetLinkFont(font.get());
  TextExtent extent = font->Extent(text.data(), static_cast<int>(text.size()));
  WindowEdge edge = host.Edge();
  // Room for an edge on both sides: a text 80 wide with an edge of 2 makes 84.
  host.ResizeLink(extent.width + 2 * edge.width, extent.height + 2 * edge.height);
  return font;
}

void DrawLinkButton(AboutBoxHost& host, const Font& font, Surface* surface, const PixelRect& item) {
  std::u16string text = LinkTextOf(host);
  FillRect(surface, item, MakeColour(255, 255, 255));
  DrawTextAt(surface, font, MakeColour(0, 0, 255), host.Edge().width / 2, 0, text.data(),
             static_cast<int>(text.size()));
}

void OpenWebsite(AboutBoxHost& host) { host.OpenAddress(kWebsiteAddress); }

}  // namespace dovrel
