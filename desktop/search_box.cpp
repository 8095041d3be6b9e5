#include "desktop/search_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "desktop/question_box.h"

namespace {

QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

// The keyboard picture: nine keys a row from the right, the space bar below;
// a press hands its place in the picture to the model.
class KeyboardPicture final : public QWidget {
 public:
  KeyboardPicture(SearchDialog& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFixedSize(kKeyboardWidth, kKeyboardHeight);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    for (int key = 1; key <= kHebrewKeys; ++key) {
      QRect cell = CellOf(key);
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      char16_t letter = static_cast<char16_t>(0x05D0 + (kKeyboardOrder[key - 1] - 'a'));
      p.drawText(cell, Qt::AlignCenter, QString(QChar(letter)));
    }
    p.drawRect(QRect(2 * kKeyWidth, 3 * kKeyHeight, 5 * kKeyWidth - 1, kKeyHeight - 2));
  }
  void mousePressEvent(QMouseEvent* event) override {
    QPoint at = event->position().toPoint();
    KeyboardHitTest(model_, at.x(), at.y());
  }

 private:
  static constexpr int kHebrewKeys = 27;
  static QRect CellOf(int key) {
    int row = (key - 1) / kKeyColumns;
    int column = (row + 1) * kKeyColumns - key;
    return QRect(column * kKeyWidth, row * kKeyHeight, kKeyWidth, kKeyHeight);
  }
  SearchDialog& model_;
};

}  // namespace

SearchBox::SearchBox(QWidget* parent, AppState& app, SearchOutlet& mainWindow)
    : QDialog(parent), model_{app, *this, mainWindow} {
  setWindowTitle(tr("Find"));
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Search"), this);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("searchField"));
  field_->setLayoutDirection(Qt::RightToLeft);
  field_->setAlignment(Qt::AlignRight);
  column->addWidget(field_);
  keyboard_ = new KeyboardPicture(model_, this);
  column->addWidget(keyboard_, 0, Qt::AlignHCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { SearchDialogOk(model_); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { SearchDialogCancel(model_); });
  OpenSearchDialog(model_);
  field_->setFocus();
}

void SearchBox::SetFieldFont(const FontDescription& font, int limit) {
  QFont face = field_->font();
  face.setFamily(QString::fromUtf16(font.faceName));
  if (font.size > 0) face.setPixelSize(font.size);
  field_->setFont(face);
  field_->setMaxLength(limit);
}

void SearchBox::SetFieldText(std::u16string_view text) { field_->setText(ToQString(text)); }

std::u16string SearchBox::FieldText() { return field_->text().toStdU16String(); }

void SearchBox::TypeAtCaret(char16_t unit) { field_->insert(QString(QChar(unit))); }

void SearchBox::SelectAllText() {
  field_->selectAll();
  field_->setFocus();
}

// "Not Found!" comes under the dialog's own title, not the program's.
int SearchBox::Ask(std::u16string_view text, std::u16string_view caption, unsigned style) {
  std::u16string own = windowTitle().toStdU16String();
  return AskQuestion(this, text, caption == kSearchCaption ? std::u16string_view(own) : caption, style);
}

void SearchBox::End(int result) { done(result); }
