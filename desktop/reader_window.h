// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QMainWindow>

#include "desktop/command_bar.h"
#include "shell/host.h"
#include "state/app_state.h"
#include "state/product_names.h"  // the window's title and the single-instance key

class QScrollBar;

namespace dovrel {

class CatchUpBar;
class TextWidget;

// The reader's one window: the bar with the menu and the tool buttons, the
// text area and, when the settings ask for it, a scroll bar at its right.
// It turns the window's events into the reader's handlers and carries out
// what they ask through ReaderHost.
class ReaderWindow final : public QMainWindow, public ReaderHost {
  Q_DECLARE_TR_FUNCTIONS(ReaderWindow)

 public:
  explicit ReaderWindow(AppState& app);

  // Builds the view on the text area, at the window's first size (after the
  // settings are loaded).
  void Create();
  // The exit code asked for, or -1 while the run goes on.
  int QuitCode() const { return quitCode_; }

  Surface* TextSurface() override;
  void RepaintNow() override;
  void SetScrollBar(int last, int position) override;
  void SetCommandState(uint16_t command, bool enabled, bool checked) override;
  Answer Ask(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
             QuestionIcon icon) override;
  void SetFullScreen(bool on) override;
  void OpenAddress(std::string_view url) override;
  void Quit(int code) override;
  FontDialogEnd RunFontDialog(FontDescription& font) override;
  void RunAboutBox() override;
  std::optional<uint16_t> ChooseFromIndex(const AppState& app) override;
  SearchChoice ChooseSearch(SearchDialog& dialog) override;
  bool IsFullScreen() override;
  void SetColourTheme(ColourTheme theme) override;
  void CopyText(std::u32string_view text) override;
  void OfferSelection(std::u32string_view text) override;
  PrinterPages ChoosePrinter(std::u16string_view documentName) override;
  PdfPages ChoosePdfFile(uint16_t lesson, int32_t today) override;
  void ReadWindowPlacement(WindowPlacement& placement) override;
  std::optional<uint16_t> ChooseFromYear(const LearnerYear& year) override;
  std::optional<uint16_t> ChooseFromDate(int32_t today) override;
  void ShowCatchUp(int count) override;
  bool ChooseDayStart(DayStart& start) override;

  const CommandBar& Bar() const { return bar_; }
  TextWidget* Text() const { return text_; }
  QScrollBar* ScrollBar() const { return scrollBar_; }
  CatchUpBar* CatchUp() const { return catchUp_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RunCommand(uint16_t command);
  void ShowLessonTitle();
  void ConnectScrollBar();

  AppState& app_;
  CommandBar bar_;
  TextWidget* text_;
  QScrollBar* scrollBar_ = nullptr;
  CatchUpBar* catchUp_ = nullptr;
  const uint8_t* titledText_ = nullptr;  // what the title was worked out for
  uint16_t titledLesson_ = 0;
  bool titledFromNightfall_ = false;
  int quitCode_ = -1;
};

}  // namespace dovrel
