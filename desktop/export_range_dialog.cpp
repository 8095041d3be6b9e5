// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/export_range_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "state/app_state.h"

namespace dovrel {

namespace {

// Asks which lessons to export and returns them as a first and last lesson. The constructor makes
// one radio button per choice, its RangeChoice value serving as the button's id, and ChosenLessons
// supplies both the range shown in a label and the range returned by Chosen. The two number boxes
// matter only for the typed choice, and changing either selects it. Update then decides whether OK
// can be pressed.
QString Lessons(LessonRange range) {
  if (range.first == range.last) return ExportRangeDialog::tr("lesson %1").arg(range.first);
  return ExportRangeDialog::tr("lessons %1-%2").arg(range.first).arg(range.last);
}

// The range is set before the value: a new spin box runs from 0 to 99 and would cut a higher
// lesson number down to 99.
QSpinBox* LessonBox(QWidget* parent, int value) {
  auto* box = new QSpinBox(parent);
  box->setRange(1, kLessonCount);
  box->setValue(value);
  return box;
}

}  // namespace

// The index data is fetched once, before the body runs, because the labels below already need it;
// Chosen uses the same copy.
ExportRangeDialog::ExportRangeDialog(QWidget* parent, uint16_t lesson, int32_t today)
    : QDialog(parent), lesson_(lesson), today_(today), index_(FetchIndexData()) {
  setWindowTitle(tr("Export as PDF"));
  auto* grid = new QGridLayout(this);
  choices_ = new QButtonGroup(this);
  const struct {
    RangeChoice choice;
    const char* name;
  } rows[] = {{RangeChoice::kThisLesson, QT_TR_NOOP("This lesson")},
              {RangeChoice::kThisWeek, QT_TR_NOOP("This week")},
              {RangeChoice::kThisMonth, QT_TR_NOOP("This month")},
              {RangeChoice::kTyped, QT_TR_NOOP("Lessons")}};
  for (const auto& row : rows) {
    QString text = tr(row.name);
    // The typed choice has no lessons to show yet. The others are worked out with an empty typed
    // range, as they do not depend on it.
    if (row.choice != RangeChoice::kTyped)
      text = tr("%1 (%2)").arg(text, Lessons(ChosenLessons(row.choice, lesson, today, index_, {})));
    auto* button = new QRadioButton(text, this);
    choices_->addButton(button, static_cast<int>(row.choice));
    // An empty grid already counts one row, so the buttons land in rows 1 to 4 and rowCount is
    // then 5. That makes typedRow 4, which holds only while kTyped is the last entry in the table.
    grid->addWidget(button, grid->rowCount(), 0);
  }
  choices_->button(static_cast<int>(RangeChoice::kThisLesson))->setChecked(true);
  int typedRow = grid->rowCount() - 1;
  from_ = LessonBox(this, lesson);
  to_ = LessonBox(this, lesson);
  grid->addWidget(from_, typedRow, 1);
  grid->addWidget(new QLabel(tr("to"), this), typedRow, 2);
  grid->addWidget(to_, typedRow, 3);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = box->button(QDialogButtonBox::Ok);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(box, grid->rowCount(), 0, 1, 4);
  auto update = [this] { Update(); };
  // A change of choice toggles two buttons, so Update runs twice; it reads the state afresh each
  // time, so the last run settles it.
  connect(choices_, &QButtonGroup::idToggled, this, update);
  connect(from_, &QSpinBox::valueChanged, this, update);
  connect(to_, &QSpinBox::valueChanged, this, update);
  // Typing in a box chooses the typed range.
  for (QSpinBox* spin : {from_, to_})
    connect(spin, &QSpinBox::valueChanged, this,
            [this] { choices_->button(static_cast<int>(RangeChoice::kTyped))->setChecked(true); });
  Update();
}

ExportRangeDialog::~ExportRangeDialog() = default;

LessonRange ExportRangeDialog::Chosen() const {
  // Both casts fit, since the boxes hold 1 to kLessonCount. The typed range is passed along
  // whatever the choice is.
  LessonRange typed{static_cast<uint16_t>(from_->value()), static_cast<uint16_t>(to_->value())};
  return ChosenLessons(static_cast<RangeChoice>(choices_->checkedId()), lesson_, today_, index_, typed);
}

// Lessons N to M need N no later than M.
void ExportRangeDialog::Update() {
  bool typed = choices_->checkedId() == static_cast<int>(RangeChoice::kTyped);
  // With 12 and 9 in the boxes OK is grey for the typed choice, yet This week enables it again
  // with the boxes unchanged.
  ok_->setEnabled(!typed || IsLessonRange(from_->value(), to_->value()));
}

std::optional<LessonRange> ChooseExportRange(QWidget* parent, uint16_t lesson, int32_t today) {
  ExportRangeDialog dialog(parent, lesson, today);
  LessonRange chosen{lesson, lesson};
  bool accepted = dialog.exec() == QDialog::Accepted;
  // The choice has to be read while the dialog still exists, since it lives in the widgets.
  if (accepted) chosen = dialog.Chosen();
  return accepted ? std::optional<LessonRange>(chosen) : std::nullopt;
}

}  // namespace dovrel
