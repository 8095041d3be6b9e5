// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/search_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "desktop/question_box.h"
#include "desktop/search_results_view.h"
#include "platform/message_box.h"
#include "search/search_again.h"

namespace dovrel {

namespace {

// Builds the Find dialog and serves as the view of a search whose state lives in SearchDialog.
// Signals from the field, the check box, the list, the on-screen keyboard and the buttons go to
// free search functions, which are handed this box, most of them with the model. The box's small
// methods let its caller read and change the field, show results and end the dialog. The widgets
// must all exist before OpenSearchDialog runs in the constructor.
constexpr int kSmallestKey = 28;
constexpr int kListRows = 6;

// The letters in the order of their codes, alef first: what a screen
// reader says for a key.
constexpr const char* kLetterNames[] = {
    QT_TRANSLATE_NOOP("SearchBox", "Alef"),       QT_TRANSLATE_NOOP("SearchBox", "Bet"),
    QT_TRANSLATE_NOOP("SearchBox", "Gimel"),      QT_TRANSLATE_NOOP("SearchBox", "Dalet"),
    QT_TRANSLATE_NOOP("SearchBox", "He"),         QT_TRANSLATE_NOOP("SearchBox", "Vav"),
    QT_TRANSLATE_NOOP("SearchBox", "Zayin"),      QT_TRANSLATE_NOOP("SearchBox", "Het"),
    QT_TRANSLATE_NOOP("SearchBox", "Tet"),        QT_TRANSLATE_NOOP("SearchBox", "Yod"),
    QT_TRANSLATE_NOOP("SearchBox", "Final Kaf"),  QT_TRANSLATE_NOOP("SearchBox", "Kaf"),
    QT_TRANSLATE_NOOP("SearchBox", "Lamed"),      QT_TRANSLATE_NOOP("SearchBox", "Final Mem"),
    QT_TRANSLATE_NOOP("SearchBox", "Mem"),        QT_TRANSLATE_NOOP("SearchBox", "Final Nun"),
    QT_TRANSLATE_NOOP("SearchBox", "Nun"),        QT_TRANSLATE_NOOP("SearchBox", "Samekh"),
    QT_TRANSLATE_NOOP("SearchBox", "Ayin"),       QT_TRANSLATE_NOOP("SearchBox", "Final Pe"),
    QT_TRANSLATE_NOOP("SearchBox", "Pe"),         QT_TRANSLATE_NOOP("SearchBox", "Final Tsadi"),
    QT_TRANSLATE_NOOP("SearchBox", "Tsadi"),      QT_TRANSLATE_NOOP("SearchBox", "Qof"),
    QT_TRANSLATE_NOOP("SearchBox", "Resh"),       QT_TRANSLATE_NOOP("SearchBox", "Shin"),
    QT_TRANSLATE_NOOP("SearchBox", "Tav"),
};
// The 27 names need a kKeyboardOrder of 28 bytes; a key added without a name stops the build.
static_assert(std::size(kLetterNames) == sizeof kKeyboardOrder - 1);

// The label's distance from alef, U+05D0, is the index: U+05D1 gives 1, Bet, and U+05EA gives 26,
// Tav. A label outside that range would read past the table.
QString LetterName(int key) { return SearchBox::tr(kLetterNames[KeyLabel(key) - u'\u05D0']); }

QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

// Keys as large as the desktop's text asks, never below a mouse's reach.
int KeySide(const QWidget& dialog) { return std::max(kSmallestKey, dialog.fontMetrics().height() * 2); }

QPushButton* Key(const QString& label, int side, QWidget* parent) {
  auto* key = new QPushButton(label, parent);
  key->setFocusPolicy(Qt::NoFocus);  // the caret stays in the field
  // Push buttons in a dialog are auto-default, so without this Enter could press a letter key.
  key->setAutoDefault(false);
  key->setMinimumSize(side, side);
  key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return key;
}

QString CountText(const CycleHits& results, bool searched) {
  int hits = static_cast<int>(results.hits.size());
  // With nothing to search for, the label stays empty and does not claim "No hits".
  if (!searched) return {};
  if (hits == 0) return SearchBox::tr("No hits");
  // The singular forms are whole sentences of their own, so each can be translated as it stands.
  if (hits == 1) return SearchBox::tr("1 hit in 1 lesson");
  if (results.lessons == 1) return SearchBox::tr("%1 hits in 1 lesson").arg(hits);
  return SearchBox::tr("%1 hits in %2 lessons").arg(hits).arg(results.lessons);
}

}  // namespace

SearchBox::SearchBox(QWidget* parent, SearchDialog& model) : QDialog(parent), model_(model) {
  setWindowTitle(tr("Find"));
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(tr("&Search"), this);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("searchField"));
  field_->setLayoutDirection(Qt::RightToLeft);
  field_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);  // not mirrored to the left
  title->setBuddy(field_);
  column->addWidget(field_);
  auto* status = new QHBoxLayout;
  thisLessonOnly_ = new QCheckBox(tr("in this &lesson only"), this);
  count_ = new QLabel(this);
  count_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  status->addWidget(thisLessonOnly_);
  status->addWidget(count_, 1);
  column->addLayout(status);
  rows_ = new SearchResultsModel(model_, this);
  results_ = new SearchResultsView(this);
  results_->setModel(rows_);
  results_->setItemDelegate(new SearchResultDelegate(results_));
  // The view then measures one row and takes it for all, which keeps long lists quick; the
  // delegate must give its rows one height.
  results_->setUniformItemSizes(true);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Room for six rows of two text lines: at a font height of 16 that is 6 * 2 * 16 = 192 pixels.
  results_->setMinimumHeight(kListRows * 2 * fontMetrics().height());
  column->addWidget(results_, 1);
  keyboard_ = BuildKeyboard();
  column->addWidget(keyboard_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  // The buttons are not tied to accept() and reject(): the search functions decide what follows,
  // and End() closes the box.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { SearchDialogOk(model_, *this); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { SearchDialogCancel(model_, *this); });
  auto open = [this](const QModelIndex& index) {
    // One click can send both clicked and activated; once the first has ended the box, the second
    // must not open a result again.
    if (!ended_) OpenSearchResult(model_, *this, index.row());
  };
  connect(results_, &QListView::activated, this, open);
  connect(results_, &QListView::clicked, this, open);
  // Runs before the field and the check box are connected below, so values set while opening are
  // not taken for the user's changes.
  OpenSearchDialog(model_, *this);
  connect(field_, &QLineEdit::textChanged, this, [this] { SearchFieldChanged(model_, *this); });
  connect(thisLessonOnly_, &QCheckBox::toggled, this, [this](bool on) { SetThisLessonOnly(model_, *this, on); });
  field_->setFocus();
}

// Nine letters a row from the right; below them Backspace at the left, where
// right-to-left typing goes on, and the space bar in the middle.
QWidget* SearchBox::BuildKeyboard() {
  auto* keyboard = new QWidget(this);
  keyboard->setObjectName(QStringLiteral("keyboard"));
  auto* grid = new QGridLayout(keyboard);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  // With a font height of 12 the side is max(28, 24) = 28 pixels; with 20 it is 40.
  int side = KeySide(*this);
  for (int row = 0; row < kKeyRows; ++row)
    for (int place = 0; place < kKeyColumns; ++place) {
      int key = KeyAtPlace(row, place);
      QPushButton* button = Key(QString(QChar(KeyLabel(key))), side, keyboard);
      button->setAccessibleName(LetterName(key));
      connect(button, &QPushButton::clicked, this, [this, key] { TypeKeyboardKey(model_, *this, key); });
      // Places count from the right but grid columns from the left: with nine columns, place 0
      // goes to column 8 and place 8 to column 0.
      grid->addWidget(button, row, kKeyColumns - 1 - place);
    }
  QPushButton* erase = Key(tr("Backspace"), side, keyboard);
  erase->setObjectName(QStringLiteral("backspace"));
  connect(erase, &QPushButton::clicked, this, [this] { EraseKeyboardKey(*this); });
  grid->addWidget(erase, kKeyRows, 0, 1, 2);
  QPushButton* space = Key(tr("Space"), side, keyboard);
  space->setObjectName(QStringLiteral("space"));
  // Key 0 stands for the space here.
  connect(space, &QPushButton::clicked, this, [this] { TypeKeyboardKey(model_, *this, 0); });
  // Backspace takes columns 0 and 1, and the space bar 2 to 6.
  grid->addWidget(space, kKeyRows, 2, 1, 5);
  return keyboard;
}

void SearchBox::SetFieldFont(const FontDescription& font, int limit) {
  QFont face = field_->font();
  face.setFamily(QString::fromUtf16(font.faceName));
  // A size of 0 or less keeps the field's own size.
  if (font.size > 0) face.setPixelSize(font.size);
  field_->setFont(face);
  // The limit counts UTF-16 units, and setMaxLength() cuts a longer text already in the field.
  field_->setMaxLength(limit);
  // The list takes over the family but keeps its own size.
  QFont rows = results_->font();
  rows.setFamily(face.family());
  results_->setFont(rows);
}

// setText() sends textChanged as typing does, so once the constructor has connected it, a text set
// here also reaches SearchFieldChanged.
void SearchBox::SetFieldText(std::u16string_view text) { field_->setText(ToQString(text)); }

std::u16string SearchBox::FieldText() { return field_->text().toStdU16String(); }

// insert() replaces a selection and sends textChanged, so the on-screen keys take the same path as
// the real keyboard.
void SearchBox::TypeAtCaret(char16_t unit) { field_->insert(QString(QChar(unit))); }

// Removes the selection instead when there is one.
void SearchBox::EraseBeforeCaret() { field_->backspace(); }

void SearchBox::SelectAllText() {
  // With everything selected, the next letter typed replaces the old text.
  field_->selectAll();
  field_->setFocus();
}

void SearchBox::ShowResults(const CycleHits& results) {
  // The reset comes first, so that row 0 below is looked up among the new results.
  rows_->Reset();
  if (!results.hits.empty()) results_->setCurrentIndex(rows_->index(0, 0));
  // A field of blanks alone counts as not searched.
  count_->setText(CountText(results, !field_->text().trimmed().isEmpty()));
}

// "Not Found!" comes under the dialog's own title, not the program's.
void SearchBox::SayNotFound() {
  AskQuestion(this, kNotFoundText, windowTitle().toStdU16String(), QuestionButtons::kOk, QuestionIcon::kNone);
}

void SearchBox::End() {
  // Set before done(), so that a click still on its way finds the box ended.
  ended_ = true;
  // Every end but kCancelled counts as accepted; ChooseSearch reads the details from the model's
  // choice.
  done(model_.choice.end == SearchDialogEnd::kCancelled ? Rejected : Accepted);
}

}  // namespace dovrel
