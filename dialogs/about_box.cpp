/*
 * Runs the link in a modal box: opening builds a font on the link's surface and sizes the control
 * to its text, a draw request paints that text, and a click hands over the website address. The
 * font made at opening is the one state carried between calls, and ending the box gives it back.
 * Measuring and painting both cut the text to 100 units, so the size fits what is drawn.
 */
#include "dialogs/about_box.h"

#include <iterator>

#include "dialogs/dialog_result.h"
#include "dialogs/web_addresses.h"

namespace {

constexpr size_t kLinkTextUnits = 100;

std::u16string LinkTextOf(AboutBoxHost& host) {
  std::u16string text = host.LinkText();
  if (text.size() > kLinkTextUnits) text.resize(kLinkTextUnits);
  return text;
}

}  // namespace

void OnAboutBoxOpen(AboutBox& box, AboutBoxHost& host) { box.linkFont = SetUpLinkButton(host); }

int OnAboutBoxCommand(AboutBox& box, AboutBoxHost& host, uint16_t id) {
  switch (id) {
    case kDialogOk:
    case kDialogCancel:
      host.EndDialog(id);
      if (box.linkFont) {
        // The control lets go of the font first, so that it never holds one already deleted.
        host.SetLinkFont(nullptr);
        DeleteSurfaceFont(box.linkFont);
        box.linkFont = nullptr;
      }
      return 1;
    case kLinkButton: OpenWebsite(host); return 0;
    default: return 0;
  }
}

void OnAboutBoxDrawItem(AboutBox&, AboutBoxHost& host, uint16_t id, Surface* surface, const PixelRect& item) {
  if (id == kLinkButton) DrawLinkButton(host, surface, item);
}

// Multiplying before dividing keeps the precision: 96 pixels an inch gives -960 / 72 = -13, cut
// towards zero.
int LinkFontHeight(int pixelsPerInch) { return -10 * pixelsPerInch / 72; }

Font* SetUpLinkButton(AboutBoxHost& host) {
  Surface* surface = host.LinkSurface();
  char16_t face[32] = {};
  int height = 0;
  if (!host.LinkControlFont(face, &height)) {
    face[0] = 0;
    height = 0;
  }
  // The count includes the terminating 0, so `face` ends right after the copied name.
  if (!face[0]) std::char_traits<char16_t>::copy(face, kLinkFallbackFace, std::size(kLinkFallbackFace));
  if (height == 0) height = LinkFontHeight(VerticalPixelsPerInch(surface));
  Font* font = CreateSurfaceFont(height, kFontWeightHeavy, true, face, 97);
  if (!font) return nullptr;
  // Measuring uses the surface's selected font, so the new one goes in first and the former one
  // returns afterwards.
  Font* before = SelectFont(surface, font);
  std::u16string text = LinkTextOf(host);
  host.SetLinkFont(font);
  TextExtent extent = MeasureExtent(surface, text.data(), static_cast<int>(text.size()));
  WindowEdge edge = host.Edge();
  host.ResizeLink(extent.width + 2 * edge.width, extent.height + 2 * edge.height);
  SelectFont(surface, before);
  return font;
}

void DrawLinkButton(AboutBoxHost& host, Surface* surface, const PixelRect& item) {
  std::u16string text = LinkTextOf(host);
  SetTextColour(surface, MakeColour(0, 0, 255));
  SetBackgroundMode(surface, kBackgroundTransparent);
  SetBackgroundColour(surface, MakeColour(255, 255, 255));
  DrawTextAt(surface, host.Edge().width / 2, 0, item, text.data(), static_cast<int>(text.size()));
}

void OpenWebsite(AboutBoxHost& host) { host.OpenAddress(kWebsiteAddress); }
