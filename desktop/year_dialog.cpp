// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/year_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "calendar/schedule.h"
#include "desktop/hebrew_month_names.h"

namespace dovrel {

namespace {

// Shows a learner's year as a table and hands back the lesson picked from it. The constructor
// makes a row for each month of CycleMonths, and Fill gives each day an item that carries its
// lesson number under this role. A click or Enter leads to Pick, which reads the number back,
// keeps it and accepts the dialog; RunYearDialog then returns it, or nothing when the dialog was
// closed. ColoursOf serves both the cells and the legend, so the two agree.
constexpr int kLessonRole = Qt::UserRole;

// Enter opens the day the arrows reached, rather than closing the dialog.
class YearTable final : public QTableWidget {
 public:
  YearTable(int rows, int columns, QWidget* parent, std::function<void()> enter)
      : QTableWidget(rows, columns, parent), enter_(std::move(enter)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // The event stays accepted and is not passed on, so it does not travel up to the dialog,
      // where Enter would press the default button.
      enter_();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }

 private:
  std::function<void()> enter_;
};

// The day the arrows reached is framed, so that its state's colour stays
// seen rather than the selection's.
class FramedCurrent final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    bool current = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    // With both flags cleared, the base class paints the cell as an ordinary one; the frame is
    // drawn afterwards, on top of it.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
    if (!current) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 3));
    // A pen 3 wide reaches one pixel to either side of its line. In a cell 30 wide starting at 0,
    // the lines run at 1 and 28 and cover 0 to 29, so the frame stays inside its own cell.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

QLabel* LegendEntry(DayState state, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  DayColours colours = ColoursOf(state, parent->palette());
  label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; padding: 2px 6px; }")
                           .arg(colours.ground.name(), colours.text.name()));
  return label;
}

QString Summary(const LearnerYear& year) {
  QString studied = YearDialog::tr("%1 of %2 lessons due so far studied").arg(year.StudiedOfDue()).arg(year.DueSoFar());
  int streak = year.Streak();
  QString days = streak == 1 ? YearDialog::tr("a streak of 1 day") : YearDialog::tr("a streak of %1 days").arg(streak);
  return YearDialog::tr("%1; %2").arg(studied, days);
}

}  // namespace

DayColours ColoursOf(DayState state, const QPalette& palette) {
  switch (state) {
    case kDayStudied: return {QColor(0x2e, 0x7d, 0x32), Qt::white};
    case kDayMissed: return {QColor(0xc6, 0x28, 0x28), Qt::white};
    case kDayDue: return {QColor(0xf9, 0xa8, 0x25), Qt::black};
    // Days to come leave the switch and take the palette's own colours, so they look like plain
    // cells in light and dark themes.
    case kDayFuture: break;
  }
  return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
}

YearDialog::YearDialog(const LearnerYear& year, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Year %1").arg(year.Year()));
  std::vector<int32_t> months = CycleMonths(year.Year());
  // The callback reads table_ only when Enter is pressed, by which time this assignment is done.
  table_ = new YearTable(static_cast<int>(months.size()), kScheduleDays, this,
                         [this] { Pick(table_->currentRow(), table_->currentColumn()); });
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setItemDelegate(new FramedCurrent(table_));
  // Without scroll bars, the whole table must fit: the minimum size set at the end of the
  // constructor sees to that.
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList monthNames;
  for (int32_t month : months) monthNames << HebrewMonthName(month, year.Year());
  table_->setVerticalHeaderLabels(monthNames);
  for (int day = 1; day <= kScheduleDays; ++day)
    table_->setHorizontalHeaderItem(day - 1, new QTableWidgetItem(QString::number(day)));
  // The cells are filled before the columns are measured, so that the widths suit the lesson
  // numbers as well as the day headings.
  Fill(year);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) { Pick(row, column); });

  auto* legend = new QHBoxLayout;
  legend->addWidget(LegendEntry(kDayStudied, tr("Studied"), this));
  legend->addWidget(LegendEntry(kDayMissed, tr("Missed"), this));
  legend->addWidget(LegendEntry(kDayDue, tr("Today's lesson"), this));
  legend->addWidget(LegendEntry(kDayFuture, tr("To come"), this));
  legend->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(legend);
  layout->addWidget(new QLabel(Summary(year), this));
  layout->addWidget(buttons);
  // The whole year in sight, without scrolling.
  int frame = 2 * table_->frameWidth();
  table_->setMinimumSize(table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + frame,
                         table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
  table_->setFocus();
}

void YearDialog::Fill(const LearnerYear& year) {
  std::vector<int32_t> months = CycleMonths(year.Year());
  // Every cell first gets an item without flags, so that a place with no day, such as day 30 of a
  // month of 29, can't be selected and holds no lesson.
  for (int row = 0; row < table_->rowCount(); ++row)
    for (int column = 0; column < kScheduleDays; ++column) {
      auto* blank = new QTableWidgetItem;
      blank->setFlags(Qt::NoItemFlags);
      table_->setItem(row, column, blank);
    }
  for (const CycleDay& day : year.Days()) {
    // The row is the month's position in the same list that labelled the rows, not its number: the
    // third month listed goes to row 2.
    int row = static_cast<int>(std::find(months.begin(), months.end(), day.date.month) - months.begin());
    auto* item = new QTableWidgetItem(QString::number(day.lesson));
    DayColours colours = ColoursOf(year.StateOf(day), palette());
    item->setBackground(colours.ground);
    item->setForeground(colours.text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(kLessonRole, day.lesson);
    item->setToolTip(HebrewDateText(day.date.day, day.date.month, day.date.year));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (day.dayNumber == year.Today()) {
      QFont font = item->font();
      font.setBold(true);
      font.setUnderline(true);
      item->setFont(font);
    }
    // The table owns its items and deletes the blank this one replaces. Columns count from 0, so
    // day 1 goes to column 0.
    table_->setItem(row, day.date.day - 1, item);
    // Today becomes the current cell, so the frame starts there and Enter opens today's lesson at
    // once.
    if (day.dayNumber == year.Today()) table_->setCurrentCell(row, day.date.day - 1);
  }
}

void YearDialog::Pick(int row, int column) {
  QTableWidgetItem* item = table_->item(row, column);
  // Both a missing item (row and column are -1 when no cell is current) and a blank one, whose
  // empty data reads as 0, end up as 0, and the dialog stays open.
  uint16_t lesson = item ? static_cast<uint16_t>(item->data(kLessonRole).toUInt()) : 0;
  if (!lesson) return;
  // Stored before accept(), which ends exec() and lets RunYearDialog read it.
  picked_ = lesson;
  accept();
}

std::optional<uint16_t> RunYearDialog(QWidget* parent, const LearnerYear& year) {
  YearDialog dialog(year, parent);
  if (dialog.exec() != QDialog::Accepted || !dialog.Picked()) return std::nullopt;
  return dialog.Picked();
}

}  // namespace dovrel
