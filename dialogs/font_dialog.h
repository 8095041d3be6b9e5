#pragma once
#include <array>
#include <cstdint>

#include "dialogs/choice_list.h"
#include "dialogs/dialog_result.h"
#include "dialogs/face_pool.h"
#include "platform/surface.h"
#include "state/app_state.h"

// The font dialog: a face from the installed families that draw pointed
// Hebrew, a size from a fixed list and the font base, with a preview of the
// 27 letters. It edits the caller's FontDescription, in place, on OK.

enum FontDialogControl : uint16_t {
  kFaceList = 1001,
  kPreviewField = 1002,
  kBase97Button = 1003,  // has no control: a stored 97 is kept, never chosen
  kBase224Button = 1004,
  kBase1488Button = 1005,
  kSizeList = 1006,
};

// UpdateFontChoice modes.
enum FontChoiceMode { kAfterBaseButton = 0, kOnOk = 1, kAfterListChange = 2 };

constexpr char16_t kFontDialogCaption[] = u"Choose Font";
constexpr int kPreviewLetters = 27;

// What the model asks of the dialog it runs in.
struct FontDialogHost {
  virtual ~FontDialogHost() = default;
  // The families of the parent window's surface, one callback each.
  virtual void EnumerateFamilies(FontFamilyCallback callback, void* context) = 0;
  // Shows a list's entries and its selection.
  virtual void ShowList(uint16_t id, const ChoiceList& list) = 0;
  virtual void SetFieldText(uint16_t id, const char16_t* text) = 0;
  // The field draws with `font`; none: the dialog's own font.
  virtual void SetFieldFont(uint16_t id, Font* font) = 0;
  virtual void SetCheck(uint16_t id, bool checked) = 0;
  // A control that the host does not have is left alone.
  virtual void MoveControl(uint16_t id, int x, int y, int width, int height) = 0;
  virtual void SetFocus(uint16_t id) = 0;
  virtual void EndDialog(int result) = 0;
};

struct FontDialog {
  FacePool pool{};
  Font* previewFont = nullptr;
  char16_t previewFace[kFaceNameUnits] = {};
  int32_t previewHeight = 0;
  FontDescription* font = nullptr;  // the caller's
  char16_t previewLetters[kPreviewLetters + 1] = {};
  ChoiceList faces{{}, -1, true};
  ChoiceList sizes;
  uint16_t checkedButton = 0;  // 0: none
};

// Opening with the caller's description: a font base of 0 becomes 1488 at
// once, whatever button closes the dialog.
void OnFontDialogOpen(FontDialog& dialog, FontDialogHost& host, FontDescription& font);
// A button, or a list's notification; 1 when the command ended the dialog.
int OnFontDialogCommand(FontDialog& dialog, FontDialogHost& host, uint16_t id);
// The user picked entry `index` of a list (then the list notifies).
void OnFontDialogSelect(FontDialog& dialog, FontDialogHost& host, uint16_t list, int index);
// The dialog's client area is now width x height pixels.
void OnFontDialogSize(FontDialog& dialog, FontDialogHost& host, int width, int height);
void OnFontDialogDestroy(FontDialog& dialog);

// The 27 units base + 26 down to base + 0 (alef at the right for 1488).
void ShowPreviewLetters(FontDialog& dialog, FontDialogHost& host, int base);
void UpdateFontChoice(FontDialog& dialog, FontDialogHost& host, int mode);

struct ControlPlace {
  uint16_t id;
  int x, y, width, height;
};
// Where each control stands in a client area of width x height pixels.
std::array<ControlPlace, 6> FontDialogLayout(int width, int height);
