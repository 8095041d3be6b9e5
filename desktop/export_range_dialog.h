// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDialog>

#include <optional>

#include "shell/lesson_ranges.h"

class QButtonGroup;
class QPushButton;
class QSpinBox;

namespace dovrel {

// Which lessons File > Export as PDF writes: the lesson on screen, its week,
// its month, or lessons N to M; each choice shows the lessons it takes.
class ExportRangeDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ExportRangeDialog)

 public:
  ExportRangeDialog(QWidget* parent, uint16_t lesson, int32_t today);
  ~ExportRangeDialog() override;
  // The lessons chosen, once accepted.
  LessonRange Chosen() const;

  QButtonGroup* Choices() const { return choices_; }
  QSpinBox* From() const { return from_; }
  QSpinBox* To() const { return to_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void Update();

  uint16_t lesson_;
  int32_t today_;
  IndexData index_;
  QButtonGroup* choices_;
  QSpinBox* from_;
  QSpinBox* to_;
  QPushButton* ok_;
};

// Runs the dialog over parent: the lessons chosen, or none when cancelled.
std::optional<LessonRange> ChooseExportRange(QWidget* parent, uint16_t lesson, int32_t today);

}  // namespace dovrel
