// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/font_dialog.h"

#include <string>

#include "dialogs/pointed_sample.h"
#include "textcode/display_text.h"

namespace dovrel {

namespace {

// Sizes offered below the current one, top to bottom.
constexpr int kListedSizes[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72};

constexpr uint16_t kBaseButtons[] = {kBase224Button, kBase1488Button};

// An id of 0 clears both buttons. UpdateFontChoice reads the base from checkedButton, so call this
// first.
void CheckBaseButton(FontDialog& dialog, FontDialogHost& host, uint16_t id) {
  dialog.checkedButton = id;
  for (uint16_t button : kBaseButtons) host.SetCheck(button, button == id);
}

uint16_t ButtonOfBase(int base) {
  switch (base) {
    case 224: return kBase224Button;
    case kDefaultFontBase: return kBase1488Button;
    default: return 0;  // 97 has no button: it stays as stored
  }
}

// The field was handed a pointer to this request, so it goes back to its own font before the
// request is destroyed.
void DeletePreviewFont(FontDialog& dialog, FontDialogHost& host) {
  if (!dialog.previewFont) return;
  host.SetFieldFont(kPreviewField, nullptr);
  dialog.previewFont.reset();
}

// `to` must hold kFaceNameUnits units: at most 31 are copied and a 0 ends them.
void CopyFace(char16_t* to, const char16_t* from, size_t length) {
  size_t n = length < kFaceNameUnits - 1 ? length : kFaceNameUnits - 1;
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
  to[n] = 0;
}

// Each unit adds its value less '0' to ten times the number so far.
int32_t SizeOfText(const std::u16string& text) {
  int32_t n = 0;
  // Unsigned arithmetic lets a long text wrap instead of overflowing a signed int; "12" gives 1,
  // then 1 * 10 + 2 = 12.
  for (char16_t c : text) n = static_cast<int32_t>(static_cast<uint32_t>(n) * 10u + static_cast<uint32_t>(c - u'0'));
  return n;
}

std::u16string DecimalText(int n) {
  std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

void FillFaceList(FontDialog& dialog, FontDialogHost& host) {
  ClearChoices(dialog.faces);
  for (const std::u16string& face : dialog.pool) AddChoice(dialog.faces, face);
  // The list is sorted, so a name comes before longer ones that begin with it. An empty stored
  // name selects the first face.
  SelectChoiceByPrefix(dialog.faces, dialog.font->faceName);
  host.ShowList(kFaceList, dialog.faces);
}

void FillSizeList(FontDialog& dialog, FontDialogHost& host) {
  ClearChoices(dialog.sizes);
  int size = dialog.font->size;
  // A stored 7 gets its own entry on top, where its prefix meets "7" before "72".
  if (size != 0 && size < kListedSizes[0]) AddChoice(dialog.sizes, DecimalText(size));
  for (int listed : kListedSizes) AddChoice(dialog.sizes, DecimalText(listed));
  // A stored 13 is not listed, so nothing is selected; until a size is picked, previewHeight stays
  // 0 and OK leaves the 13 in place.
  SelectChoiceByPrefix(dialog.sizes, DecimalText(size ? size : kPageDefaultSize));
  host.ShowList(kSizeList, dialog.sizes);
}

void EndFontDialog(FontDialog& dialog, FontDialogHost& host, DialogResult result) {
  DeletePreviewFont(dialog, host);
  dialog.pool.clear();
  host.EndDialog(result);
}

void SelectIn(ChoiceList& list, FontDialog& dialog, FontDialogHost& host, std::optional<int> index) {
  // No index passes this test and clears the selection, yet UpdateFontChoice then keeps the last
  // face or size it read.
  if (index && (*index < 0 || *index >= static_cast<int>(list.entries.size()))) return;
  list.selected = index;
  UpdateFontChoice(dialog, host, FontChoiceMode::kAfterListChange);
}

}  // namespace

void OnFontDialogOpen(FontDialog& dialog, FontDialogHost& host, FontDescription& font) {
  // Must come before the assignment below, which destroys the old request that the preview field
  // was given.
  DeletePreviewFont(dialog, host);
  dialog = FontDialog{};
  dialog.font = &font;
  dialog.sample = PointedSample();
  if (font.fontBase == 0) font.fontBase = kDefaultFontBase;
  ShowPreviewSample(dialog, host, font.fontBase);
  CheckBaseButton(dialog, host, ButtonOfBase(font.fontBase));
  for (const FontFamily& family : host.FontFamilies()) CollectFaceName(dialog.pool, family);
  FillFaceList(dialog, host);
  FillSizeList(dialog, host);
  // Not kAfterListChange, which would switch a stored 224 to the 1488 button for a face of the
  // pool.
  UpdateFontChoice(dialog, host, FontChoiceMode::kAfterBaseButton);  // the preview in the chosen face at once
  host.SetFocus(kFaceList);
}

void SelectFace(FontDialog& dialog, FontDialogHost& host, std::optional<int> index) {
  SelectIn(dialog.faces, dialog, host, index);
}

void SelectSize(FontDialog& dialog, FontDialogHost& host, std::optional<int> index) {
  SelectIn(dialog.sizes, dialog, host, index);
}

void SetBase(FontDialog& dialog, FontDialogHost& host, int base) {
  uint16_t button = ButtonOfBase(base);
  if (!button) return;
  CheckBaseButton(dialog, host, button);
  ShowPreviewSample(dialog, host, base);
  UpdateFontChoice(dialog, host, FontChoiceMode::kAfterBaseButton);
}

void AcceptFontDialog(FontDialog& dialog, FontDialogHost& host) {
  UpdateFontChoice(dialog, host, FontChoiceMode::kOnOk);
  EndFontDialog(dialog, host, DialogResult::kOk);
}

void CancelFontDialog(FontDialog& dialog, FontDialogHost& host) { EndFontDialog(dialog, host, DialogResult::kCancel); }

void OnFontDialogDestroy(FontDialog& dialog) { dialog.previewFont.reset(); }

void ShowPreviewSample(FontDialog& dialog, FontDialogHost& host, int base) {
  int count = static_cast<int>(dialog.sample.size());
  // The sample keeps its stored codes, so each change of base converts it afresh.
  ToDisplayText(dialog.sample.data(), count, base, false, dialog.previewUnits);
  host.SetFieldText(kPreviewField, dialog.previewUnits.c_str());
}

// Reads both selections into the preview face and height, then either rebuilds the preview font
// or, on OK, writes the choice to the caller's description. A list without a selection leaves its
// preview value as it was.
void UpdateFontChoice(FontDialog& dialog, FontDialogHost& host, FontChoiceMode mode) {
  if (const std::u16string* face = SelectedChoice(dialog.faces)) CopyFace(dialog.previewFace, face->data(), face->size());
  if (const std::u16string* size = SelectedChoice(dialog.sizes)) dialog.previewHeight = SizeOfText(*size);
  DeletePreviewFont(dialog, host);
  if (mode == FontChoiceMode::kAfterListChange && dialog.previewFace[0]) {
    // A face in the pool was kept for pointed Hebrew, so it is shown at 1488: the button and the
    // sample's text both change, as the text depends on the base.
    if (HasFace(dialog.pool, dialog.previewFace) && dialog.checkedButton != kBase1488Button) {
      CheckBaseButton(dialog, host, kBase1488Button);
      ShowPreviewSample(dialog, host, kDefaultFontBase);
    }
  }
  if (mode != FontChoiceMode::kOnOk) {
    dialog.previewFont = FontRequest{dialog.previewHeight, kFontWeightNormal, false, dialog.previewFace,
                                  dialog.checkedButton == kBase224Button ? 224 : kDefaultFontBase};
    host.SetFieldFont(kPreviewField, &*dialog.previewFont);
    return;
  }
  FontDescription& font = *dialog.font;
  // 0 means that no size was selected: the stored one stays.
  if (dialog.previewHeight != 0) font.size = dialog.previewHeight;
  if (dialog.checkedButton == kBase224Button) font.fontBase = 224;
  else if (dialog.checkedButton == kBase1488Button) font.fontBase = kDefaultFontBase;
  if (dialog.previewFace[0]) CopyFace(font.faceName, dialog.previewFace, std::char_traits<char16_t>::length(dialog.previewFace));
}

}  // namespace dovrel
