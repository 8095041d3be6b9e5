// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/paged_output.h"
#include "platform/theme_colours.h"
#include "shell/lesson_ranges.h"

namespace dovrel {

class LearnerYear;
struct FontDescription;
struct AppState;
struct DayStart;
struct WindowPlacement;
struct SearchChoice;
struct SearchDialog;
struct Surface;

// How the font dialog ended: OK, or Cancel (Escape, the close button).
enum class FontDialogEnd { kOk, kCancelled };

// How a choice of where pages go ended.
enum class PagesChoice { kCancelled, kChosen, kUnavailable };

// The printer chosen: its pages when kChosen.
struct PrinterPages {
  PagesChoice choice = PagesChoice::kCancelled;
  std::unique_ptr<PagedOutput> pages;
};

// The lessons and the file chosen for a PDF: the file's pages when kChosen,
// the system's reason (UTF-8, maybe empty) when kUnavailable.
struct PdfPages {
  PagesChoice choice = PagesChoice::kCancelled;
  LessonRange lessons{};
  std::unique_ptr<PagedOutput> pages;
  std::string reason;
};

// What the reader asks of the window it runs in, one capability each. The
// desktop's main window implements them all as ReaderHost; tests use a fake
// that records every call. The host only carries out and answers: the work
// stays with the shell.

// The text area: its drawing surface and what is shown around the text.
struct TextAreaHost {
  virtual ~TextAreaHost() = default;
  // The text area's drawing surface, as large as the area; none before the
  // window has one.
  virtual Surface* TextSurface() = 0;
  // Shows what the view painted into the surface, now.
  virtual void RepaintNow() = 0;
  // The whole window, its text area and the contents list in a theme's colours.
  virtual void SetColourTheme(ColourTheme theme) = 0;
  // The quiet bar over the text: `count` lessons to catch up; 0 hides it.
  virtual void ShowCatchUp(int count) = 0;
};

struct ScrollBarHost {
  virtual ~ScrollBarHost() = default;
  // The vertical scroll bar: range 0..last and the thumb at position.
  virtual void SetScrollBar(int last, int position) = 0;
};

struct CommandStateHost {
  virtual ~CommandStateHost() = default;
  // Greys or enables a command's menu item and button, and sets its check mark.
  virtual void SetCommandState(uint16_t command, bool enabled, bool checked) = 0;
};

struct QuestionHost {
  virtual ~QuestionHost() = default;
  // A modal message box over the window; the button that closed it.
  virtual Answer Ask(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
                     QuestionIcon icon) = 0;
};

struct AddressHost {
  virtual ~AddressHost() = default;
  // Hands an address to the desktop's opener.
  virtual void OpenAddress(std::string_view url) = 0;
};

// Text the shell made readable (Unicode, from textcode/) for other programs.
struct ClipboardHost {
  virtual ~ClipboardHost() = default;
  // Puts text on the clipboard.
  virtual void CopyText(std::u32string_view text) = 0;
  // Offers the selected text as the primary selection (a middle click pastes it).
  virtual void OfferSelection(std::u32string_view text) = 0;
};

// Where printed pages go; the shell lays the lessons onto them.
struct PagesHost {
  virtual ~PagesHost() = default;
  // The desktop's print dialog for a document of that name; the pages of
  // the printer chosen.
  virtual PrinterPages ChoosePrinter(std::u16string_view documentName) = 0;
  // Asks which lessons (`lesson`, its week, its month or a range) and into
  // which file; that file's pages.
  virtual PdfPages ChoosePdfFile(uint16_t lesson, int32_t today) = 0;
};

// The modal dialogs over the window, each returning what was chosen.
struct DialogHost {
  virtual ~DialogHost() = default;
  // The font dialog on `font`, which it changes on OK (and a font base of 0
  // whatever ends it).
  virtual FontDialogEnd RunFontDialog(FontDescription& font) = 0;
  virtual void RunAboutBox() = 0;
  // The contents dialog; the lesson picked, the current one for OK, none for
  // Cancel.
  virtual std::optional<uint16_t> ChooseFromIndex(const AppState& app) = 0;
  // The search dialog on its model, which the dialog's intents change; the
  // model's choice once it is closed.
  virtual SearchChoice ChooseSearch(SearchDialog& dialog) = 0;
  // The year at a glance; the lesson of the day picked, if one was.
  virtual std::optional<uint16_t> ChooseFromYear(const LearnerYear& year) = 0;
  // Go to Date, opening on `today` (a day number); the lesson of the date
  // picked, none for Cancel.
  virtual std::optional<uint16_t> ChooseFromDate(int32_t today) = 0;
  // Go > Day Begins at Nightfall on `start`, which it changes on OK;
  // whether it did.
  virtual bool ChooseDayStart(DayStart& start) = 0;
};

struct FullScreenHost {
  virtual ~FullScreenHost() = default;
  virtual void SetFullScreen(bool on) = 0;
  virtual bool IsFullScreen() = 0;
};

// The window's life: where it stands, and the end of the run.
struct WindowLifeHost {
  virtual ~WindowLifeHost() = default;
  // Where the window stands now, for the next start.
  virtual void ReadWindowPlacement(WindowPlacement& placement) = 0;
  // Ends the event loop with this exit code once the current handler returns.
  virtual void Quit(int code) = 0;
};

// Every capability together: what the reader's handlers are given.
struct ReaderHost : TextAreaHost,
                    ScrollBarHost,
                    CommandStateHost,
                    QuestionHost,
                    AddressHost,
                    ClipboardHost,
                    PagesHost,
                    DialogHost,
                    FullScreenHost,
                    WindowLifeHost {};

}  // namespace dovrel
