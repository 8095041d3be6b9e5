// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/font_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

#include "desktop/letters_preview.h"

namespace dovrel {

namespace {

// Puts widgets around a font dialog model that makes the decisions. A click or a new row calls a
// model function with the model and this window, and the model answers through the host methods,
// such as ShowList and SetFieldFont, which change the widgets. Numeric ids link the two sides, and
// Control turns an id into its widget. The widgets must therefore all exist before
// OnFontDialogOpen runs at the end of the constructor. Closing takes the same route: accept and
// reject ask the model, and EndDialog closes the window.
constexpr int kFaceColumnChars = 24;
constexpr int kSizeColumnChars = 6;
constexpr int kListLines = 10;

QLabel* LabelFor(QWidget* buddy, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

FontDialogWindow::FontDialogWindow(QWidget* parent, Surface* surface, FontDescription& font)
    : QDialog(parent), surface_(surface) {
  // tr looks its source text up as UTF-8 bytes, so the UTF-16 caption is converted first.
  setWindowTitle(tr(QString::fromUtf16(kFontDialogCaption).toUtf8()));
  auto* column = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("The face, size and letter layout of the lesson text. The sample below shows "
                              "pointed text as the page will."),
                           this);
  intro->setWordWrap(true);
  column->addWidget(intro);

  faces_ = AddList(kFaceList);
  sizes_ = AddList(kSizeList);
  int line = fontMetrics().height();
  int charWidth = fontMetrics().averageCharWidth();
  faces_->setMinimumSize(kFaceColumnChars * charWidth, kListLines * line);
  sizes_->setFixedWidth(kSizeColumnChars * charWidth + 24);
  auto* lists = new QGridLayout;
  lists->addWidget(LabelFor(faces_, tr("&Face:"), this), 0, 0);
  lists->addWidget(LabelFor(sizes_, tr("&Size:"), this), 0, 1);
  lists->addWidget(faces_, 1, 0);
  lists->addWidget(sizes_, 1, 1);
  column->addLayout(lists, 1);

  auto* bases = new QGroupBox(tr("Font base"), this);
  auto* baseColumn = new QVBoxLayout(bases);
  for (auto [id, text, base] : {std::tuple{kBase1488Button, tr("&Unicode Hebrew (5D0)"), 1488},
                                std::tuple{kBase224Button, tr("&letters at 224"), 224}}) {
    auto* button = new QRadioButton(text, bases);
    button->setAutoExclusive(false);  // the model checks and unchecks
    // Connected to clicked, which only the user's action sends: when the model sets a check
    // through SetCheck, nothing comes back to it. The base is copied into the lambda because the
    // loop variable is gone by the time of the click.
    connect(button, &QAbstractButton::clicked, this, [this, base = base] { SetBase(model_, *this, base); });
    baseColumn->addWidget(button);
    buttons_[id] = button;
  }
  column->addWidget(bases);

  preview_ = new LettersPreview(this);
  column->addWidget(LabelFor(preview_, tr("Sample:"), this));
  column->addWidget(preview_);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  box->button(QDialogButtonBox::Ok)->setDefault(true);
  column->addWidget(box);
  // Has to stay last, since the model may call any host method from here and those use the widgets
  // and buttons_ made above.
  OnFontDialogOpen(model_, *this, font);
}

FontDialogWindow::~FontDialogWindow() {
  // The preview is set to no font while the model that sent it fonts is still there; the child
  // widgets are deleted only after this body.
  preview_->SetPreviewFont(nullptr);
  OnFontDialogDestroy(model_);
}

QListWidget* FontDialogWindow::AddList(uint16_t id) {
  auto* list = new QListWidget(this);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
    std::optional<int> chosen = row < 0 ? std::nullopt : std::optional<int>(row);  // Qt's -1: none
    if (id == kFaceList) SelectFace(model_, *this, chosen);
    else SelectSize(model_, *this, chosen);
  });
  return list;
}

// Gives null for an id without a control. SetCheck and SetFocus then do nothing, but ShowList
// needs one of the two list ids.
QWidget* FontDialogWindow::Control(uint16_t id) const {
  switch (id) {
    case kFaceList: return faces_;
    case kSizeList: return sizes_;
    case kPreviewField: return preview_;
    default: {
      auto it = buttons_.find(id);
      return it == buttons_.end() ? nullptr : it->second;
    }
  }
}

std::vector<FontFamily> FontDialogWindow::FontFamilies() { return InstalledFontFamilies(surface_); }

void FontDialogWindow::ShowList(uint16_t id, const ChoiceList& list) {
  auto* widget = static_cast<QListWidget*>(Control(id));
  // Without this, refilling the list would reach the model as if the user had chosen a row, while
  // the model is still showing the list.
  QSignalBlocker quiet(widget);
  widget->clear();
  for (const std::u16string& entry : list.entries) widget->addItem(QString::fromStdU16String(entry));
  // Row -1 leaves no row selected.
  widget->setCurrentRow(list.selected.value_or(-1));
  if (list.selected) widget->scrollToItem(widget->item(*list.selected), QAbstractItemView::PositionAtCenter);
}

// The id is ignored, since the sample is the one field in this window.
void FontDialogWindow::SetFieldText(uint16_t, const char16_t* text) { preview_->SetUnits(text); }

void FontDialogWindow::SetFieldFont(uint16_t, const FontRequest* font) { preview_->SetPreviewFont(font); }

void FontDialogWindow::SetCheck(uint16_t id, bool checked) {
  if (QWidget* button = Control(id)) static_cast<QAbstractButton*>(button)->setChecked(checked);
}

void FontDialogWindow::SetFocus(uint16_t id) {
  if (QWidget* control = Control(id)) control->setFocus();
}

void FontDialogWindow::EndDialog(DialogResult result) {
  // Set before done, so that a reject arriving from then on does not cancel the model a second
  // time.
  ended_ = true;
  done(result == DialogResult::kOk ? Accepted : Rejected);
}

// Does not close the window itself: it stays open unless the model calls EndDialog.
void FontDialogWindow::accept() { AcceptFontDialog(model_, *this); }

// Escape and the window's close button come here too, so the model hears of every cancel.
void FontDialogWindow::reject() {
  if (!ended_) CancelFontDialog(model_, *this);
}

DialogResult RunFontDialog(QWidget* parent, Surface* surface, FontDescription& font) {
  FontDialogWindow dialog(parent, surface, font);
  return dialog.exec() == QDialog::Accepted ? DialogResult::kOk : DialogResult::kCancel;
}

}  // namespace dovrel
