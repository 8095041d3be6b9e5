/*
 * Shows the font dialog with Qt widgets and carries messages between them and the dialog's model.
 * List selections, button clicks and resizes go to the model, which answers through the host
 * methods that fill lists, set checks, move controls and end the dialog. Controls are addressed by
 * number, and Control maps a number to its widget. Positions pass through LayoutScale both ways,
 * so the model keeps working in its own small pixels.
 */
#include "desktop/font_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "desktop/letters_preview.h"

namespace {

// The layout rule counts in small pixels, ten to a line of the handheld's
// dialog font; the desktop's font is taller, so each counts for more.
double LayoutScale(const QWidget& dialog) { return std::max(1.0, dialog.fontMetrics().height() / 10.0); }

}  // namespace

FontDialogWindow::FontDialogWindow(QWidget* parent, Surface* surface, FontDescription& font)
    : QDialog(parent), surface_(surface) {
  setWindowTitle(QString::fromUtf16(kFontDialogCaption));
  faces_ = AddList(kFaceList);
  sizes_ = AddList(kSizeList);
  preview_ = new LettersPreview(this);
  for (auto [id, text] : {std::pair{kBase224Button, "224"}, std::pair{kBase1488Button, "5D0"}}) {
    auto* button = new QRadioButton(QString::fromLatin1(text), this);
    button->setAutoExclusive(false);  // the model checks and unchecks
    connect(button, &QAbstractButton::clicked, this, [this, id = id] { OnFontDialogCommand(model_, *this, id); });
    buttons_[id] = button;
  }
  box_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  box_->button(QDialogButtonBox::Ok)->setAutoDefault(false);
  box_->button(QDialogButtonBox::Ok)->setDefault(true);
  // The window is still hidden, so Qt delivers the resize event when it is shown, after the model
  // has been opened below.
  resize(480, 560);
  // The model may call the host methods from here on, so all the widgets exist by now.
  OnFontDialogOpen(model_, *this, font);
}

FontDialogWindow::~FontDialogWindow() {
  // The preview is destroyed after this body, so it drops its font before the model is torn down.
  preview_->SetPreviewFont(nullptr);
  OnFontDialogDestroy(model_);
  // Covers a dialog destroyed without passing through EndDialog; after EndDialog the pool is left
  // alone here.
  if (!ended_) ReleaseFacePool(model_.pool);
}

QListWidget* FontDialogWindow::AddList(uint16_t id) {
  auto* list = new QListWidget(this);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Fires for mouse and keyboard alike, and gives row -1 when no row is current.
  connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
    OnFontDialogSelect(model_, *this, id, row);
  });
  return list;
}

// Returns null for an unknown number. SetCheck, MoveControl and SetFocus then do nothing, but
// ShowList needs the number of one of the two lists.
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

void FontDialogWindow::EnumerateFamilies(FontFamilyCallback callback, void* context) {
  EnumerateFontFamilies(surface_, callback, context);
}

void FontDialogWindow::ShowList(uint16_t id, const ChoiceList& list) {
  auto* widget = static_cast<QListWidget*>(Control(id));
  // Clearing and refilling change the current row; without the blocker each change would go back
  // to the model as a choice by the user.
  QSignalBlocker quiet(widget);
  widget->clear();
  for (const std::u16string& entry : list.entries) widget->addItem(QString::fromStdU16String(entry));
  // A selected value of -1 leaves no row current, and there is then nothing to scroll to.
  widget->setCurrentRow(list.selected);
  if (list.selected >= 0) widget->scrollToItem(widget->item(list.selected));
}

void FontDialogWindow::SetFieldText(uint16_t, const char16_t* text) { preview_->SetUnits(text); }

void FontDialogWindow::SetFieldFont(uint16_t, Font* font) { preview_->SetPreviewFont(font); }

void FontDialogWindow::SetCheck(uint16_t id, bool checked) {
  if (QWidget* button = Control(id)) static_cast<QAbstractButton*>(button)->setChecked(checked);
}

void FontDialogWindow::MoveControl(uint16_t id, int x, int y, int width, int height) {
  QWidget* control = Control(id);
  if (!control) return;
  double s = LayoutScale(*this);
  control->setGeometry(qRound(x * s), qRound(y * s), qRound(width * s), qRound(height * s));
}

void FontDialogWindow::SetFocus(uint16_t id) {
  if (QWidget* control = Control(id)) control->setFocus();
}

void FontDialogWindow::EndDialog(int result) {
  ended_ = true;
  done(result);
}

void FontDialogWindow::accept() { OnFontDialogCommand(model_, *this, kDialogOk); }

void FontDialogWindow::reject() {
  if (!ended_) OnFontDialogCommand(model_, *this, kDialogCancel);
}

// The buttons take a strip at the bottom; the rule places the rest above.
void FontDialogWindow::resizeEvent(QResizeEvent* event) {
  QSize box = box_->sizeHint();
  int strip = box.height() + 8;
  box_->setGeometry(width() - box.width() - 8, height() - strip, box.width(), box.height());
  double s = LayoutScale(*this);
  OnFontDialogSize(model_, *this, static_cast<int>(width() / s), static_cast<int>((height() - strip) / s));
  QDialog::resizeEvent(event);
}

int RunFontDialog(QWidget* parent, Surface* surface, FontDescription& font) {
  FontDialogWindow dialog(parent, surface, font);
  if (parent) dialog.resize(parent->size());
  // Any result other than OK counts as Cancel.
  return dialog.exec() == kDialogOk ? kDialogOk : kDialogCancel;
}
