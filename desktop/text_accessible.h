// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

#include "state/app_state.h"

namespace dovrel {

class TextWidget;

// The text area as assistive technology sees it: a read-only document named
// by the lesson's title, holding the lesson's reading text with its points;
// the caret at the first letter on screen, the selection the reader's, and
// each character's cell where the page shows it; while a search hit is
// shown, the description is the band's text: the lesson's headings.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TextAccessible(TextWidget* widget, AppState& app);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TextWidget* Widget() const;
  QString WholeText() const;

  AppState& app_;
};

// Makes the text area's interface TextAccessible; once per run.
void InstallTextAccessible();

// What a screen reader is told after the page moved or the lesson changed:
// the new name and text for a new lesson, the band's text for a search hit,
// the caret at the top for a page.
class TextAnnouncer {
 public:
  void Announce(TextWidget* widget, const AppState& app);

 private:
  const uint8_t* text_ = nullptr;
  QString shown_;
  int caret_ = -1;
  uint32_t hit_ = 0;  // the highlight's start and end
};

}  // namespace dovrel
