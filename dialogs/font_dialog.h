// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/choice_list.h"
#include "dialogs/dialog_result.h"
#include "dialogs/face_pool.h"
#include "platform/surface.h"
#include "state/app_state.h"
#include "textcode/translatable.h"

namespace dovrel {

// The font dialog as state and intents: a face from the installed families
// that draw pointed Hebrew, a size from a fixed list and the font base, with
// a pointed sample line in the chosen face, size and base from the moment it
// opens. It edits the caller's FontDescription, in place, on Accept.

enum FontDialogControl : uint16_t {
  kFaceList = 1001,
  kPreviewField = 1002,
  kBase224Button = 1004,
  kBase1488Button = 1005,
  kSizeList = 1006,
};

// What UpdateFontChoice follows: a base button, OK (the choice is stored),
// a list's new selection (a face of the pool is shown at base 1488).
enum class FontChoiceMode { kAfterBaseButton, kOnOk, kAfterListChange };

constexpr char16_t kFontDialogCaption[] = TRANSLATABLE("FontDialogWindow", "Choose Font");
// The size the page shows while none is stored: selected then.
constexpr int kPageDefaultSize = 16;

// What the model asks of the dialog it runs in.
struct FontDialogHost {
  virtual ~FontDialogHost() = default;
  // The families of the parent window's surface.
  virtual std::vector<FontFamily> FontFamilies() = 0;
  // Shows a list's entries and its selection.
  virtual void ShowList(uint16_t id, const ChoiceList& list) = 0;
  virtual void SetFieldText(uint16_t id, const char16_t* text) = 0;
  // The field draws with a font made from `font`; none: the dialog's own font.
  virtual void SetFieldFont(uint16_t id, const FontRequest* font) = 0;
  virtual void SetCheck(uint16_t id, bool checked) = 0;
  virtual void SetFocus(uint16_t id) = 0;
  virtual void EndDialog(DialogResult result) = 0;
};

struct FontDialog {
  FacePool pool;
  std::optional<FontRequest> previewFont;
  char16_t previewFace[kFaceNameUnits] = {};
  int32_t previewHeight = 0;
  FontDescription* font = nullptr;  // the caller's
  std::vector<uint8_t> sample;      // the pointed sample, stored order
  std::u16string previewUnits;      // the sample as the font base places it
  ChoiceList faces{{}, std::nullopt, true};
  ChoiceList sizes;
  uint16_t checkedButton = 0;  // 0: none (a stored 97 has no button: it is kept)
};

// Opening with the caller's description: a font base of 0 becomes 1488 at
// once, whatever button closes the dialog. The stored face and size are
// selected (the page's size while none is stored) and the preview shows the
// sample in them.
void OnFontDialogOpen(FontDialog& dialog, FontDialogHost& host, FontDescription& font);
// Intents. An index outside the list is refused; none clears the selection.
void SelectFace(FontDialog& dialog, FontDialogHost& host, std::optional<int> index);
void SelectSize(FontDialog& dialog, FontDialogHost& host, std::optional<int> index);
// 224 or 1488; any other base is refused.
void SetBase(FontDialog& dialog, FontDialogHost& host, int base);
// Stores the choice in the caller's description and ends with OK.
void AcceptFontDialog(FontDialog& dialog, FontDialogHost& host);
void CancelFontDialog(FontDialog& dialog, FontDialogHost& host);
void OnFontDialogDestroy(FontDialog& dialog);

// The sample as a font of `base` shows it, flush right.
void ShowPreviewSample(FontDialog& dialog, FontDialogHost& host, int base);
void UpdateFontChoice(FontDialog& dialog, FontDialogHost& host, FontChoiceMode mode);

}  // namespace dovrel
