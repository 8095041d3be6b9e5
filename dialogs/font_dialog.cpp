/*
 * Lets a reader try a face, a size and a base on a preview and stores them in the caller's
 * description on OK. Opening gathers the faces and fills both lists; after that a pick or a base
 * button goes through OnFontDialogCommand to UpdateFontChoice, which makes a new preview font or,
 * on OK, writes the choice. The preview font and the face pool belong to the dialog and are freed
 * before it reports its end. The caller's description must outlive the dialog, which keeps a
 * pointer to it.
 */
#include "dialogs/font_dialog.h"

#include <string>

namespace {

// Sizes offered below the current one, top to bottom.
constexpr int kListedSizes[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72};

constexpr uint16_t kBaseButtons[] = {kBase224Button, kBase1488Button};

void CheckBaseButton(FontDialog& dialog, FontDialogHost& host, uint16_t id) {
  dialog.checkedButton = id;
  // An `id` of 0 matches neither button, so both marks are cleared.
  for (uint16_t button : kBaseButtons) host.SetCheck(button, button == id);
}

uint16_t ButtonOfBase(int base) {
  switch (base) {
    case 224: return kBase224Button;
    case kDefaultFontBase: return kBase1488Button;
    default: return 0;  // 97 has no button: it stays as stored
  }
}

void DeletePreviewFont(FontDialog& dialog, FontDialogHost& host) {
  if (!dialog.previewFont) return;
  // The field goes back to the dialog's own font before this one is deleted.
  host.SetFieldFont(kPreviewField, nullptr);
  DeleteSurfaceFont(dialog.previewFont);
  dialog.previewFont = nullptr;
}

void CopyFace(char16_t* to, const char16_t* from, size_t length) {
  // At most 31 units are copied, so `to` needs room for 32 with the 0.
  size_t n = length < kFaceNameUnits - 1 ? length : kFaceNameUnits - 1;
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
  to[n] = 0;
}

// Each unit adds its value less '0' to ten times the number so far.
int32_t SizeOfText(const std::u16string& text) {
  int32_t n = 0;
  // The sum is unsigned so that a long text wraps instead of overflowing a signed number; "24"
  // gives 2, then 24.
  for (char16_t c : text) n = static_cast<int32_t>(static_cast<uint32_t>(n) * 10u + static_cast<uint32_t>(c - u'0'));
  return n;
}

std::u16string DecimalText(int n) {
  std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

void FillFaceList(FontDialog& dialog, FontDialogHost& host) {
  ClearChoices(dialog.faces);
  for (const FaceEntry* e = dialog.pool.head; e; e = e->next) AddChoice(dialog.faces, e->faceName);
  // The stored name may be just the start of a listed one; OK then stores the full listed name.
  SelectChoiceByPrefix(dialog.faces, dialog.font->faceName);
  host.ShowList(kFaceList, dialog.faces);
}

void FillSizeList(FontDialog& dialog, FontDialogHost& host) {
  ClearChoices(dialog.sizes);
  int size = dialog.font->size;
  // A size under 10 goes in at the top, ahead of longer numbers that begin with it: with 5 stored,
  // the prefix search meets "5" before "52".
  if (size != 0 && size < kListedSizes[0]) AddChoice(dialog.sizes, DecimalText(size));
  for (int listed : kListedSizes) AddChoice(dialog.sizes, DecimalText(listed));
  // A stored 13 begins no entry, so nothing is selected, and OK leaves it alone unless a size is
  // picked.
  if (size != 0) SelectChoiceByPrefix(dialog.sizes, DecimalText(size));
  host.ShowList(kSizeList, dialog.sizes);
}

void EndFontDialog(FontDialog& dialog, FontDialogHost& host, int result) {
  DeletePreviewFont(dialog, host);
  ReleaseFacePool(dialog.pool);
  host.EndDialog(result);
}

}  // namespace

void OnFontDialogOpen(FontDialog& dialog, FontDialogHost& host, FontDescription& font) {
  // The font and pool of an earlier opening are freed while their pointers are still known; the
  // reset below would lose them.
  DeletePreviewFont(dialog, host);
  ReleaseFacePool(dialog.pool);
  dialog = FontDialog{};
  dialog.font = &font;
  if (font.fontBase == 0) font.fontBase = kDefaultFontBase;
  ShowPreviewLetters(dialog, host, font.fontBase);
  CheckBaseButton(dialog, host, ButtonOfBase(font.fontBase));
  host.EnumerateFamilies(CollectFaceName, &dialog.pool);
  FillFaceList(dialog, host);
  FillSizeList(dialog, host);
  host.SetFocus(kFaceList);
}

int OnFontDialogCommand(FontDialog& dialog, FontDialogHost& host, uint16_t id) {
  switch (id) {
    case kDialogOk:
      UpdateFontChoice(dialog, host, kOnOk);
      EndFontDialog(dialog, host, kDialogOk);
      return 1;
    case kDialogCancel: EndFontDialog(dialog, host, kDialogCancel); return 1;
    case kFaceList:
    case kSizeList: UpdateFontChoice(dialog, host, kAfterListChange); return 0;
    case kBase224Button:
    case kBase1488Button:
      CheckBaseButton(dialog, host, id);
      ShowPreviewLetters(dialog, host, id == kBase224Button ? 224 : kDefaultFontBase);
      UpdateFontChoice(dialog, host, kAfterBaseButton);
      return 0;
    default: return 0;
  }
}

void OnFontDialogSelect(FontDialog& dialog, FontDialogHost& host, uint16_t list, int index) {
  ChoiceList& choices = list == kFaceList ? dialog.faces : dialog.sizes;
  // An index of -1 passes and clears the selection; UpdateFontChoice then keeps the last face or
  // size it had.
  if (index < -1 || index >= static_cast<int>(choices.entries.size())) return;
  choices.selected = index;
  OnFontDialogCommand(dialog, host, list);
}

void OnFontDialogSize(FontDialog&, FontDialogHost& host, int width, int height) {
  for (const ControlPlace& p : FontDialogLayout(width, height)) host.MoveControl(p.id, p.x, p.y, p.width, p.height);
}

void OnFontDialogDestroy(FontDialog& dialog) {
  DeleteSurfaceFont(dialog.previewFont);
  // Cleared so that a later call cannot delete the same font twice.
  dialog.previewFont = nullptr;
}

void ShowPreviewLetters(FontDialog& dialog, FontDialogHost& host, int base) {
  // For a base of 224 the units run from 250 down to 224.
  for (int i = 0; i < kPreviewLetters; ++i)
    dialog.previewLetters[i] = static_cast<char16_t>(base + kPreviewLetters - 1 - i);
  dialog.previewLetters[kPreviewLetters] = 0;
  host.SetFieldText(kPreviewField, dialog.previewLetters);
}

void UpdateFontChoice(FontDialog& dialog, FontDialogHost& host, int mode) {
  if (const std::u16string* face = SelectedChoice(dialog.faces)) CopyFace(dialog.previewFace, face->data(), face->size());
  if (const std::u16string* size = SelectedChoice(dialog.sizes)) dialog.previewHeight = SizeOfText(*size);
  DeletePreviewFont(dialog, host);
  if (mode == kAfterListChange && dialog.previewFace[0]) {
    const FaceEntry* entry = FindFace(dialog.pool, dialog.previewFace);
    // The pool holds Hebrew faces alone, so a pick from either list moves the base to 1488, even
    // from 224 or a stored 97. This comes before the preview font is made, since the checked
    // button decides the base passed to it.
    if (entry && entry->charset == kHebrewCharset && dialog.checkedButton != kBase1488Button) {
      CheckBaseButton(dialog, host, kBase1488Button);
      ShowPreviewLetters(dialog, host, kDefaultFontBase);
    }
  }
  if (mode != kOnOk) {
    dialog.previewFont = CreateSurfaceFont(dialog.previewHeight, kFontWeightNormal, false, dialog.previewFace,
                                           dialog.checkedButton == kBase224Button ? 224 : kDefaultFontBase);
    host.SetFieldFont(kPreviewField, dialog.previewFont);
    return;
  }
  FontDescription& font = *dialog.font;
  // Zero means that no size was selected, so the stored one stays.
  if (dialog.previewHeight != 0) font.size = dialog.previewHeight;
  // With neither button checked, the stored base stays as it is.
  if (dialog.checkedButton == kBase224Button) font.fontBase = 224;
  else if (dialog.checkedButton == kBase1488Button) font.fontBase = kDefaultFontBase;
  if (dialog.previewFace[0]) CopyFace(font.faceName, dialog.previewFace, std::char_traits<char16_t>::length(dialog.previewFace));
}

std::array<ControlPlace, 6> FontDialogLayout(int width, int height) {
  int w = width - 14, h = height - 14;
  // The lists take the upper two thirds and the faces the left two thirds. An area of 314 x 214
  // gives w = 300, h = 200, d = 200, f = 133: both lists end at y = 133, where the preview begins,
  // 67 high.
  int d = 2 * w / 3, f = 2 * h / 3;
  return {{
      {kFaceList, 7, 7, d - 7, f - 7},
      {kSizeList, d + 7, 59, w - d, f - 59},
      {kPreviewField, 7, f, w, h - f},
      {kBase97Button, d + 7, 7, w - d, 10},
      {kBase224Button, d + 7, 24, w - d, 10},
      {kBase1488Button, d + 7, 41, w - d, 10},
  }};
}
