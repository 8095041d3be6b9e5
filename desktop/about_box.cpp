// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/about_box.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

#include "desktop/link_button.h"
#include "desktop/open_in_shell.h"
#include "dialogs/web_addresses.h"
#include "platform/image_surface_qt.h"

namespace dovrel {

namespace {

// Builds the About box from Qt widgets and serves as the host through which the dialog's
// toolkit-independent functions reach them. The constructor lays out the grid and then hands
// model_ and the window to OnAboutBoxOpen; the link's drawing goes through OnAboutBoxDrawLink with
// the same model. Qt's accept and reject do not close the window themselves but go to EndAboutBox,
// and EndDialog is the host method that finishes the dialog.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Picture(QWidget* parent) {
  auto* label = new QLabel(parent);
  Bitmap* bitmap = LoadBitmapResource(kAboutBitmap);
  // The pixmap is made before the bitmap is released; without an image the label stays empty.
  if (const QImage* image = ImageOfBitmap(bitmap)) label->setPixmap(QPixmap::fromImage(*image));
  DeleteBitmap(bitmap);
  return label;
}

}  // namespace

AboutBoxWindow::AboutBoxWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Dovrel"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(PlainLabel(QString::fromUtf16(kAboutTitle), this), 0, 0);
  grid->addWidget(Picture(this), 0, 1, 3, 1, Qt::AlignTop | Qt::AlignRight);
  grid->addWidget(PlainLabel(tr("Version %1").arg(DOVREL_VERSION), this), 1, 0);
  grid->addWidget(PlainLabel(tr(QString::fromUtf16(kAboutNotice).toUtf8()), this), 2, 0);
  link_ = new LinkButton(QString::fromLatin1(kWebsiteAddress), this);
  link_->SetDraw([this](Surface* surface, const PixelRect& item) {
    OnAboutBoxDrawLink(model_, *this, surface, item);
  });
  connect(link_, &QAbstractButton::clicked, this, [this] { OpenWebsite(*this); });
  grid->addWidget(link_, 3, 0, 1, 2, Qt::AlignLeft);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  grid->addWidget(box, 4, 0, 1, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // Last, because the host methods it is given use link_, which has to exist by then.
  OnAboutBoxOpen(model_, *this);
}

AboutBoxWindow::~AboutBoxWindow() = default;

Surface* AboutBoxWindow::LinkSurface() { return link_->DrawingSurface(); }

bool AboutBoxWindow::LinkControlFont(char16_t (&face)[32], int* height) {
  QFontInfo info(link_->font());
  std::u16string family = info.family().toStdU16String();
  // face holds 32 units, so a name may have at most 31 before its terminating zero, which the copy
  // below includes. A longer name leaves both outputs untouched.
  if (family.empty() || family.size() > 31) return false;
  std::char_traits<char16_t>::copy(face, family.c_str(), family.size() + 1);
  *height = -info.pixelSize();
  return true;
}

std::u16string AboutBoxWindow::LinkText() { return link_->text().toStdU16String(); }

// The font is not kept here: the link is drawn from model_, so a repaint is enough.
void AboutBoxWindow::SetLinkFont(const Font*) { link_->update(); }

void AboutBoxWindow::ResizeLink(int width, int height) {
  link_->setFixedSize(width, height);
  link_->show();
}

WindowEdge AboutBoxWindow::Edge() {
  int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, link_);
  return {edge, edge};
}

void AboutBoxWindow::OpenAddress(std::string_view address) { OpenInShell(this, address); }

void AboutBoxWindow::EndDialog(DialogResult result) {
  // Set before done(), so that a reject() arriving while the dialog closes does not end it twice.
  ended_ = true;
  done(result == DialogResult::kOk ? Accepted : Rejected);
}

void AboutBoxWindow::accept() { EndAboutBox(model_, *this, DialogResult::kOk); }

void AboutBoxWindow::reject() {
  if (!ended_) EndAboutBox(model_, *this, DialogResult::kCancel);
}

void RunAboutBox(QWidget* parent) {
  AboutBoxWindow box(parent);
  box.exec();
}

}  // namespace dovrel
